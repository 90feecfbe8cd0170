// Opens two pages in turn in headless chromium, each in a fresh context (an empty cache), and
// prints the median moment their first window was drawn (window.hemodynamicsShownAt).
// Usage: node measure-startup.js <program page folder> <bare page folder> <runs>
"use strict";
const { chromium } = require("playwright-core");
const fs = require("fs");
const http = require("http");
const path = require("path");

const [programFolder, bareFolder, runs] = process.argv.slice(2);
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png" };
function serve(folder) {
  const server = http.createServer((request, response) => {
    const file = path.join(folder, path.normalize(new URL(request.url, "http://x").pathname));
    if (!file.startsWith(path.resolve(folder)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      return response.end();
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const servers = [await serve(programFolder), await serve(bareFolder)];
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args: ["--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--disable-quic"] });
  const times = [[], []];
  for (let run = 0; run < Number(runs); ++run) {
    for (const which of [0, 1]) {
      const context = await browser.newContext({ viewport: { width: 1400, height: 960 }, locale: "ru-RU" });
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${servers[which].address().port}/index.html`);
      await page.waitForFunction(() => window.hemodynamicsShownAt !== undefined, null,
                                 { timeout: 60000, polling: 20 });
      times[which].push(await page.evaluate(() => window.hemodynamicsShownAt));
      await context.close();
    }
  }
  await browser.close();
  servers.forEach((s) => s.close());
  const [program, bare] = times.map(median);
  console.log(`program: first window drawn at ${(program / 1000).toFixed(2)} s (median of ${runs}; ` +
              times[0].map((t) => (t / 1000).toFixed(2)).join(" ") + ")");
  console.log(`bare page: first window drawn at ${(bare / 1000).toFixed(2)} s (median of ${runs}; ` +
              times[1].map((t) => (t / 1000).toFixed(2)).join(" ") + ")");
  console.log(`ratio: ${(program / bare).toFixed(2)}`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
