// The test's hand in a paced page: clicks the button each box marks as the
// script's answer, once the box is shown, and counts the canvas's draws, and
// among them the steps: draws that came after the browser had its turn (what a
// visitor sees one after the other). The figures join the page's report, with
// the memo box and the control bars as the page showed them last.
// In a visitor's page (no event lines), the hand presses the first bar's stop
// button once it can be pressed, and reports once the bar has changed.
(function () {
  "use strict";
  const figures = { draws: 0, steps: 0, boxes: 0 };
  let turned = true;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...parts) {
    if (this.canvas.id === "selvarune-canvas") {
      figures.draws++;
      if (turned) figures.steps++;
      turned = false;
      setTimeout(() => { turned = true; }, 0);
    }
    return put.apply(this, parts);
  };
  const at = (shown) => ({ left: shown.style.left, top: shown.style.top, width: shown.style.width,
                           height: shown.style.height, display: shown.style.display });
  figures.bars = [];
  const visitor = !new URLSearchParams(location.search).has("events");
  let pressed = false;
  let reported = false;
  new MutationObserver(() => {
    const memo = document.querySelector("textarea.selvarune-memo");
    if (memo && memo.style.display !== "none") figures.memo = { ...at(memo), text: memo.value };
    document.querySelectorAll("div.selvarune-bar").forEach((bar, number) => {
      if (bar.style.display === "none") return;
      figures.bars[number] = { ...at(bar), disabled: Array.from(bar.children, (button) => button.disabled) };
    });
    const stop = document.querySelectorAll("div.selvarune-bar button")[2];
    if (visitor && stop && !pressed && !stop.disabled) {
      pressed = true;
      figures.before = figures.bars[0];
      setTimeout(() => stop.click(), 0);
    } else if (visitor && pressed && !reported && stop.disabled) {
      reported = true;
      figures.after = figures.bars[0];
      send("/report", { method: "POST", body: JSON.stringify({ code: 0, transcript: "", files: {}, driver: figures }) });
    }
    for (const box of document.querySelectorAll("dialog.selvarune-box[open]:not([data-clicked])")) {
      box.dataset.clicked = "1";
      figures.boxes++;
      setTimeout(() => box.querySelectorAll("button")[Number(box.dataset.expected || 0)].click(), 0);
    }
  }).observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ["style", "disabled", "open"] });
  const send = window.fetch;
  window.fetch = (url, init) => {
    if (url === "/report" && init && init.method === "POST") {
      const report = JSON.parse(init.body);
      report.driver = figures;
      init = { ...init, body: JSON.stringify(report) };
    }
    return send(url, init);
  };
})();
