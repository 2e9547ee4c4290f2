// The page side of the web player: files into the module, the canvas, input,
// dialogs, media elements, and the test hook (?events=FILE&report=URL, with
// &paced=1 the run also shown as it goes, its boxes and waits real; &depth=BITS
// the display's bits per pixel).
(function () {
  "use strict";
  const config = window.SELVARUNE;
  const stage = document.getElementById("selvarune-stage");
  const canvas = document.getElementById("selvarune-canvas");
  const context = canvas.getContext("2d");
  const scratch = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
  const Event = { Move: 0, Down: 1, Up: 2, Click: 3, DoubleClick: 4, Character: 5, Key: 6, Tick: 7,
                  MediaEnded: 8, PostedWork: 9, Close: 10, Bar: 11, DelayedWork: 12 };
  let module = null;
  let boxOpen = false;
  let ended = false;
  const queue = [];
  let busy = false;

  function fit() {
    const scale = Math.min(window.innerWidth / canvas.width, window.innerHeight / canvas.height) || 1;
    const whole = scale >= 1 ? Math.floor(scale) : scale;  // sharp pixels when it can
    stage.style.transform = "scale(" + whole + ")";
    stage.style.left = Math.max(0, (window.innerWidth - canvas.width * whole) / 2) + "px";
    stage.style.top = Math.max(0, (window.innerHeight - canvas.height * whole) / 2) + "px";
  }
  window.addEventListener("resize", fit);

  function enqueue(kind, a, b, c) {
    if (ended || module === null) return;
    const last = queue[queue.length - 1];
    if (kind === Event.Move && last && last[0] === Event.Move) queue.pop();
    if (kind === Event.Tick && queue.some((e) => e[0] === Event.Tick)) return;
    queue.push([kind, a || 0, b || 0, c || 0]);
    pump();
  }
  async function pump() {
    if (busy) return;
    busy = true;
    try {
      while (queue.length > 0 && !ended) {
        const done = await module.ccall("selvarune_web_event", "number", ["number", "number", "number", "number"],
                                        queue.shift(), { async: true });
        if (done) ended = true;
      }
    } finally {
      busy = false;
    }
  }

  const media = [];
  function element(device, video) {
    if (!media[device]) {
      const made = document.createElement(video ? "video" : "audio");
      made.preload = "auto";
      made.playsInline = true;
      made.addEventListener("error", () => {
        clearTimeout(made.due);
        made.waiting.forEach((w) => w(1));
        made.waiting = [];
        enqueue(Event.MediaEnded, device, 1);
      });
      made.waiting = [];
      if (video) stage.appendChild(made);
      media[device] = made;
    }
    return media[device];
  }
  let timer = null;

  // Over the canvas at the run's coordinates (the stage scales them with it).
  function place(shown, x, y, width, height) {
    shown.style.left = x + "px";
    shown.style.top = y + "px";
    shown.style.width = width + "px";
    shown.style.height = height + "px";
  }
  let memo = null;
  const bars = [];
  // The desktop bar's buttons, left to right: their symbols and names.
  const barButtons = [["\u25B6", "Lecture"], ["\u275A\u275A", "Pause"], ["\u25A0", "Arr\u00EAt"],
                      ["\u23EE", "Pr\u00E9c\u00E9dent"], ["\u23ED", "Suivant"], ["\u23E9", "Image suivante"],
                      ["\u23EA", "Image pr\u00E9c\u00E9dente"], ["\u25CF", "Enregistrement"],
                      ["\u23CF", "\u00C9jecter"]];

  const page = {
    setCanvasSize(width, height) {
      canvas.width = width;
      canvas.height = height;
      stage.style.width = width + "px";
      stage.style.height = height + "px";
      fit();
    },
    draw(heap, pointer, stride, x, y, width, height) {
      const image = context.createImageData(width, height);
      const out = image.data;
      for (let row = 0; row < height; ++row) {
        let from = pointer + ((y + row) * stride + x) * 4;
        let to = row * width * 4;
        for (let column = 0; column < width; ++column, from += 4, to += 4) {
          out[to] = heap[from + 2];
          out[to + 1] = heap[from + 1];
          out[to + 2] = heap[from];
          out[to + 3] = 255;
        }
      }
      context.putImageData(image, x, y);
      if (!document.body.dataset.firstPicture) document.body.dataset.firstPicture = String(performance.now());
    },
    setTitle(title) { document.title = title; },
    setCursor(css) { canvas.style.cursor = css; },
    showBox(text, caption, buttons, icon, expected) {
      return new Promise((resolve) => {
        boxOpen = true;
        const box = document.createElement("dialog");
        box.className = "selvarune-box " + icon;
        if (expected >= 0) box.dataset.expected = String(expected);
        const heading = document.createElement("h1");
        heading.textContent = caption;
        const body = document.createElement("p");
        body.textContent = text.replace(/\r\n?/g, "\n");
        const row = document.createElement("div");
        const done = (index) => { box.close(); box.remove(); boxOpen = false; canvas.focus(); resolve(index); };
        buttons.forEach((label, index) => {
          const button = document.createElement("button");
          button.textContent = label;
          button.addEventListener("click", () => done(index));
          row.appendChild(button);
        });
        box.addEventListener("cancel", (e) => { e.preventDefault(); done(-1); });
        box.append(heading, body, row);
        document.body.appendChild(box);
        box.showModal();
        row.firstChild.focus();
      });
    },
    textBox(text, font) {
      scratch.font = font;
      const metrics = scratch.measureText(text);
      const ascent = metrics.fontBoundingBoxAscent || metrics.actualBoundingBoxAscent;
      const descent = metrics.fontBoundingBoxDescent || metrics.actualBoundingBoxDescent;
      return { width: Math.ceil(metrics.width) + 2, height: Math.ceil(ascent + descent) };
    },
    textCoverage(text, font, underline, strikeOut, heap, out, width, height) {
      scratch.canvas.width = width;
      scratch.canvas.height = height;
      scratch.font = font;
      const metrics = scratch.measureText(text);
      const ascent = Math.ceil(metrics.fontBoundingBoxAscent || metrics.actualBoundingBoxAscent);
      scratch.fillStyle = "#fff";
      scratch.textBaseline = "alphabetic";
      scratch.fillText(text, 0, ascent);
      const thickness = Math.max(1, Math.round(height / 14));
      if (underline) scratch.fillRect(0, ascent + 1, Math.ceil(metrics.width), thickness);
      if (strikeOut) scratch.fillRect(0, Math.round(ascent * 0.65), Math.ceil(metrics.width), thickness);
      const pixels = scratch.getImageData(0, 0, width, height).data;
      for (let i = 0; i < width * height; ++i) heap[out + i] = pixels[i * 4 + 3];
    },
    mediaLoad(device, url, video) {
      const data = config.embedded && config.embedded[url];
      const type = url.endsWith(".webm") ? "video/webm" : "audio/mpeg";
      element(device, video).src = data ? "data:" + type + ";base64," + data : url;
    },
    // The play ends when the desktop's would (the length it measured), whatever
    // the encoder's padding.
    mediaPlay(device, milliseconds, length) {
      const played = element(device, device === 2);
      clearTimeout(played.due);
      played.currentTime = milliseconds / 1000;
      played.play().catch(() => {});
      played.due = setTimeout(() => {
        played.pause();
        played.waiting.forEach((w) => w(0));
        played.waiting = [];
        enqueue(Event.MediaEnded, device, 0);
      }, Math.max(0, length - milliseconds));
    },
    mediaHalt(device) {
      const played = element(device, device === 2);
      clearTimeout(played.due);
      played.pause();
      return played.currentTime * 1000;
    },
    mediaShow(device, x, y, visible) {
      const shown = element(device, true);
      shown.style.left = x + "px";
      shown.style.top = y + "px";
      shown.style.display = visible ? "block" : "none";
    },
    mediaWaitEnded(device) {
      const played = element(device, device === 2);
      return new Promise((resolve) => played.waiting.push(resolve));
    },
    showMemo(x, y, width, height, text) {
      if (memo === null) {
        memo = document.createElement("textarea");
        memo.className = "selvarune-memo";
        memo.readOnly = true;
        memo.tabIndex = -1;
        stage.appendChild(memo);
      }
      place(memo, x, y, width, height);
      memo.value = text;
      memo.scrollTop = 0;
      memo.style.display = "block";
    },
    hideMemo() { if (memo !== null) memo.style.display = "none"; },
    showBar(number, x, y, width, height, visible) {
      if (!bars[number]) {
        const bar = document.createElement("div");
        bar.className = "selvarune-bar";
        barButtons.forEach(([symbol, name], button) => {
          const pressed = document.createElement("button");
          pressed.textContent = symbol;
          pressed.title = name;
          pressed.setAttribute("aria-label", name);
          pressed.tabIndex = -1;
          pressed.addEventListener("mousedown", (e) => e.preventDefault());  // the focus stays on the canvas
          pressed.addEventListener("click", () => { if (!boxOpen) enqueue(Event.Bar, number, button); });
          bar.appendChild(pressed);
        });
        stage.appendChild(bar);
        bars[number] = bar;
      }
      place(bars[number], x, y, width, height);
      bars[number].style.display = visible ? "flex" : "none";
    },
    enableBarButtons(number, enabled) {
      Array.from(bars[number].children).forEach((b, i) => { b.disabled = (enabled & (1 << i)) === 0; });
    },
    startTimer(interval) {
      page.stopTimer();
      timer = setInterval(() => enqueue(Event.Tick), Math.max(1, interval));
    },
    stopTimer() {
      if (timer !== null) clearInterval(timer);
      timer = null;
    },
    printCanvas() { window.print(); },
    postWork() { setTimeout(() => enqueue(Event.PostedWork), 0); },
    postWorkAfter(milliseconds, number) { setTimeout(() => enqueue(Event.DelayedWork, number), milliseconds); },
    // The captions over the bottom of the canvas, never in its picture.
    showCaptions(lines) {
      let band = document.getElementById("selvarune-captions");
      if (!band) {
        band = document.createElement("div");
        band.id = "selvarune-captions";
        band.setAttribute("aria-live", "polite");
        stage.appendChild(band);
      }
      band.textContent = lines;
      band.style.display = lines ? "block" : "none";
    },
    finished(code) {
      ended = true;
      page.stopTimer();
      media.forEach((m) => m && m.pause());
      document.body.dataset.selvaruneEnd = String(code);
    },
  };

  function listen() {
    const point = (e) => {
      const box = canvas.getBoundingClientRect();
      return [Math.floor((e.clientX - box.left) * canvas.width / box.width),
              Math.floor((e.clientY - box.top) * canvas.height / box.height)];
    };
    const buttonOf = (e) => (e.button === 1 ? 1 : e.button === 2 ? 2 : 0);
    canvas.addEventListener("mousemove", (e) => { if (!boxOpen) enqueue(Event.Move, ...point(e)); });
    canvas.addEventListener("mousedown", (e) => {
      canvas.focus();
      if (boxOpen) return;
      enqueue(Event.Move, ...point(e));
      enqueue(Event.Down, buttonOf(e));
    });
    canvas.addEventListener("mouseup", (e) => {
      if (boxOpen) return;
      if (e.button === 0) enqueue(Event.Click);
      enqueue(Event.Up, buttonOf(e));
    });
    canvas.addEventListener("dblclick", () => { if (!boxOpen) enqueue(Event.DoubleClick); });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("keydown", (e) => {
      if (boxOpen) return;
      e.preventDefault();
      const shifts = (e.altKey ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) | (e.buttons ? 8 : 0);
      enqueue(Event.Key, e.keyCode, shifts);
      const typed = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 }[e.key];
      if (typed !== undefined) enqueue(Event.Character, typed);
      else if (e.key.length === 1 && !e.ctrlKey && !e.altKey) {
        const code = e.key.charCodeAt(0);
        if (code < 256) enqueue(Event.Character, code);
      }
    });
    // Inside a frame the page keeps the focus on the canvas.
    canvas.addEventListener("blur", () => { if (!boxOpen && !ended) setTimeout(() => canvas.focus(), 0); });
  }

  async function bytesOf(name) {
    if (config.embedded) {
      const text = atob(config.embedded[name]);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return bytes;
    }
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }

  function toBase64(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  async function runTest(events, paced, depth, report) {
    module.FS.writeFile("/events.txt", await (await fetch(events)).text());
    module.FS.chdir("/");
    const code = await module.ccall("selvarune_web_test", "number", ["string", "string", "string", "number", "number"],
                                    ["/" + config.arbo, "/events.txt", "/transcript.txt", paced ? 1 : 0, depth],
                                    { async: paced });
    const files = {};
    for (const name of module.FS.readdir("/")) {
      if (name.endsWith(".png")) files[name] = toBase64(module.FS.readFile("/" + name));
    }
    const transcript = module.FS.readFile("/transcript.txt", { encoding: "utf8" });
    await fetch(report, { method: "POST", body: JSON.stringify({ code, transcript, files, stack: stackUse() }) });
  }

  // The deepest the run's C stack and its Asyncify saves have gone, in bytes.
  function stackUse() {
    return { stack: module.ccall("selvarune_web_stack_depth", "number", [], []), asyncify: module.asyncifyPeak || 0 };
  }

  function soundAllowed() {
    try {
      const probe = new AudioContext();
      const allowed = probe.state === "running";
      probe.close();
      return allowed;
    } catch (error) {
      return false;
    }
  }

  // The budgets' hook (bench/web_budgets): the first picture's time after
  // navigation, a click's dispatch time and the memory once the run is going;
  // and the captions showing then, for the tests.
  function measureAfterStart(report) {
    const started = () => document.body.dataset.firstPicture;
    const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    (async () => {
      while (!started()) await wait(10);
      await wait(1000);
      while (busy) await wait(1);
      const clicks = 50;
      const before = performance.now();
      for (let i = 0; i < clicks; ++i) {
        await module.ccall("selvarune_web_event", "number", ["number", "number", "number", "number"],
                           [Event.Move, 5, 5, 0], { async: true });
        await module.ccall("selvarune_web_event", "number", ["number", "number", "number", "number"],
                           [Event.Click, 0, 0, 0], { async: true });
      }
      const click = (performance.now() - before) / clicks;
      const memory = module.HEAPU8.length + (performance.memory ? performance.memory.usedJSHeapSize : 0);
      const band = document.getElementById("selvarune-captions");
      const captions = band && band.style.display !== "none" ? band.textContent : "";
      await fetch(report, { method: "POST",
                            body: JSON.stringify({ bench: { firstPicture: Number(started()), click, memory, captions,
                                                            ...stackUse() } }) });
    })();
  }

  async function start() {
    for (const font of config.fonts || []) {
      try {
        const face = new FontFace(font.family, await bytesOf(font.file), { weight: font.weight, style: font.style });
        document.fonts.add(await face.load());
      } catch (error) {
        console.warn("selvarune: " + font.file + ": " + error);
      }
    }
    const options = { page, print: (t) => console.log(t), printErr: (t) => console.warn(t) };
    if (config.embedded) options.wasmBinary = await bytesOf("selvarune-web.wasm");
    module = await SelvaruneWeb(options);
    const putFile = (name, bytes) => {
      const slash = name.lastIndexOf("/");
      if (slash > 0) module.FS.mkdirTree("/" + name.substring(0, slash));
      module.FS.writeFile("/" + name, bytes);
    };
    for (const name of config.files) putFile(name, await bytesOf(name));
    // A document opens in a tab of its own: the run only looks for its name.
    for (const name of config.documents || []) putFile(name, new Uint8Array(0));
    const query = new URLSearchParams(location.search);
    if (query.get("events")) {
      await runTest(query.get("events"), query.get("paced") === "1", Number(query.get("depth") || 0),
                    query.get("report") || "/report");
      return;
    }
    listen();
    fit();
    if (query.get("bench")) measureAfterStart(query.get("report") || "/report");
    const begin = async () => {
      canvas.focus();
      busy = true;
      try {
        const code = await module.ccall("selvarune_web_start", "number", ["string"], ["/" + config.arbo], { async: true });
        if (code !== 0) page.finished(code);
      } finally {
        busy = false;
      }
      pump();
    };
    // Browsers refuse sound before a gesture: a piece with sound starts on a
    // click, unless this browser lets the page play at once.
    if (config.sound && !soundAllowed()) {
      const overlay = document.createElement("div");
      overlay.id = "selvarune-start";
      overlay.textContent = "Cliquer pour commencer";
      stage.appendChild(overlay);
      overlay.addEventListener("click", () => { overlay.remove(); begin(); }, { once: true });
    } else {
      begin();
    }
  }
  start().catch((error) => {
    console.error("selvarune: " + error);
    const report = new URLSearchParams(location.search).get("report");
    if (report) fetch(report, { method: "POST", body: JSON.stringify({ error: String(error) }) });
  });
})();
