// The test's hand in a paced page: clicks the button each box marks as the
// script's answer, once the box is shown, and counts the canvas's draws, and
// among them the steps: draws that came after the browser had its turn (what a
// visitor sees one after the other). The figures join the page's report.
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
  new MutationObserver(() => {
    for (const box of document.querySelectorAll("dialog.selvarune-box[open]:not([data-clicked])")) {
      box.dataset.clicked = "1";
      figures.boxes++;
      setTimeout(() => box.querySelectorAll("button")[Number(box.dataset.expected || 0)].click(), 0);
    }
  }).observe(document.body, { childList: true, subtree: true, attributes: true });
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
