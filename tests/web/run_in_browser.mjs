// Plays an exported arbo's test hook in a headless browser and writes what the
// page reports:
//   node run_in_browser.mjs BROWSER EXPORT_FOLDER EVENTS_FILE OUT_FOLDER [--paced] [--depth=BITS]
// BROWSER is a chromium or firefox program. The page is served from 127.0.0.1 on
// a port the system picks; OUT_FOLDER gets transcript.txt, code.txt, the
// screenshots and stack.json (the deepest stack use). --paced: the run is shown
// as it goes, its boxes and waits real; page_driver.js clicks the boxes and its
// figures go to driver.json. --depth: the display's bits per pixel. With
// EVENTS_FILE "--visitor" the page plays as a visitor's, page_driver.js in it
// pressing a control bar (driver.json). No package beyond Node's own.
import { spawn } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync, existsSync, statSync } from "node:fs";
import { join, normalize, extname, basename, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { tmpdir } from "node:os";

// With EVENTS_FILE "--bench" the page plays normally and reports its budgets' figures (bench.json).
const [browser, folder, events, out, ...modes] = process.argv.slice(2);
const bench = events === "--bench";
const visitor = events === "--visitor";
const paced = modes.includes("--paced") || visitor;
const depth = (modes.find((m) => m.startsWith("--depth=")) || "").substring(8);
const driver = join(dirname(fileURLToPath(import.meta.url)), "page_driver.js");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".mp3": "audio/mpeg",
                ".webm": "video/webm", ".ttf": "font/ttf" };
const limit = Number(process.env.SELVARUNE_BROWSER_LIMIT_MS || 120000);  // a stuck browser fails the test instead of holding it up

let finish;
const reported = new Promise((resolve) => { finish = resolve; });
const server = createServer((request, response) => {
  const url = new URL(request.url, "http://127.0.0.1");
  if (request.method === "POST" && url.pathname === "/report") {
    const parts = [];
    request.on("data", (part) => parts.push(part));
    request.on("end", () => { response.end("ok"); finish(Buffer.concat(parts).toString("utf8")); });
    return;
  }
  if (url.pathname === "/events.txt") {
    response.setHeader("Content-Type", "text/plain");
    response.end(readFileSync(events));
    return;
  }
  const file = normalize(join(folder, decodeURIComponent(url.pathname)));
  if (!file.startsWith(normalize(folder)) || !existsSync(file) || !statSync(file).isFile()) {
    response.statusCode = 404;
    response.end();
    return;
  }
  response.setHeader("Content-Type", types[extname(file).toLowerCase()] || "application/octet-stream");
  if (paced && url.pathname === "/index.html") {
    // The test's hand goes in before the player's script.
    const page = readFileSync(file, "utf8");
    const at = page.indexOf("<script>window.SELVARUNE");
    response.end(page.slice(0, at) + "<script>" + readFileSync(driver, "utf8") + "</script>\n" + page.slice(at));
    return;
  }
  response.end(readFileSync(file));
});
server.listen(0, "127.0.0.1", () => {
  const page = "http://127.0.0.1:" + server.address().port + "/index.html?" +
               (bench ? "bench=1" : visitor ? "visitor=1" : "events=/events.txt") +
               (paced && !visitor ? "&paced=1" : "") + (depth ? "&depth=" + depth : "") + "&report=/report";
  const profile = mkdtempSync(join(tmpdir(), "selvarune-"));
  const firefox = basename(browser).startsWith("firefox");
  const argv = firefox
    ? ["--headless", "--no-remote", "--profile", profile, page]
    : ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
       "--user-data-dir=" + profile, "--enable-logging=stderr", "--autoplay-policy=no-user-gesture-required", page];
  // All the browser leaves goes into the profile, removed at the end (a short
  // path: the browser's sockets there have a length limit).
  const child = spawn(browser, argv, { stdio: ["ignore", "ignore", "pipe"], detached: true,
                                       env: { ...process.env, MOZ_HEADLESS: "1", HOME: profile, TMPDIR: profile } });
  let log = "";
  child.stderr.on("data", (part) => { log += part; });
  const timer = setTimeout(() => finish(null), limit);
  reported.then((text) => {
    clearTimeout(timer);
    // The browser's own helper processes go with it (its process group).
    try { process.kill(-child.pid, "SIGKILL"); } catch (error) { child.kill("SIGKILL"); }
    server.close();
    const done = () => {
      // A helper still closing may write one last file: tried again a few times.
      rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
      if (text === null) {
        process.stderr.write("no report from the page within " + limit / 1000 + " s\n" + log.slice(-4000));
        process.exit(1);
      }
      const report = JSON.parse(text);
      if (report.error) {
        process.stderr.write("the page failed: " + report.error + "\n");
        process.exit(1);
      }
      mkdirSync(out, { recursive: true });
      if (bench) {
        writeFileSync(join(out, "bench.json"), JSON.stringify(report.bench));
        process.exit(0);
      }
      if (visitor) {
        writeFileSync(join(out, "driver.json"), JSON.stringify(report.driver));
        process.exit(0);
      }
      writeFileSync(join(out, "transcript.txt"), report.transcript);
      writeFileSync(join(out, "code.txt"), String(report.code));
      if (report.driver) writeFileSync(join(out, "driver.json"), JSON.stringify(report.driver));
      if (report.stack) writeFileSync(join(out, "stack.json"), JSON.stringify(report.stack));
      for (const [name, data] of Object.entries(report.files)) writeFileSync(join(out, name), Buffer.from(data, "base64"));
      process.exit(0);
    };
    if (child.exitCode !== null) done(); else child.on("exit", done);
  });
});
