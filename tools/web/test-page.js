// The web page end to end, in Debian's chromium without a screen: served on 127.0.0.1, opened in
// Russian and in English, the title window, theory page 2 and the cardiac-cycle window looked at;
// values typed, the chart built and its three curves found; the CSV saved, its download read
// back and compared with the desktop program's file byte for byte.
// Usage: node test-page.js <page folder> <screenshots folder> <window_csv program>
"use strict";
const { chromium } = require("playwright-core");
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const path = require("path");

const [pageFolder, shots, windowCsv] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });
const fail = (why) => { throw new Error(why); };
const log = (line) => console.log("web: " + line);

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
                ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png" };
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1) || "index.html";
    const file = path.join(pageFolder, path.normalize(name));
    if (!file.startsWith(path.resolve(pageFolder)) || !fs.existsSync(file)) {
      response.writeHead(404);
      return response.end();
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The visible windows of the program, as it tells them.
const windows = (page) => page.evaluate(() => JSON.parse(qtLoader.module().visibleWindows()));
async function windowNamed(page, name, timeout = 30000) {
  try {
    const handle = await page.waitForFunction((wanted) => {
      try {
        return JSON.parse(qtLoader.module().visibleWindows()).find((w) => w.name === wanted);
      } catch (e) {
        return undefined;
      }
    }, name, { timeout, polling: 100 });
    return await handle.jsonValue();
  } catch (e) {
    await page.screenshot({ path: path.join(shots, `missing-${name}.png`) });
    fail(`the window ${name} did not appear; shown: ` +
         (await windows(page)).map((w) => w.name).join(", "));
  }
}
// Two frames drawn after the last change, so that a screenshot shows it.
const drawn = (page) => page.evaluate(() => new Promise((done) =>
  requestAnimationFrame(() => requestAnimationFrame(done))));
async function shoot(page, file, clip) {
  await drawn(page);
  await page.screenshot({ path: path.join(shots, file), clip });
}
const click = (page, w, x, y, options) => page.mouse.click(w.x + x, w.y + y, options);
// The close button at the right end of the caption the page draws above the window.
async function closeWindow(page, w) {
  await page.mouse.click(w.x + w.width - 10, w.y - 12);
  await page.waitForFunction((name) =>
    !JSON.parse(qtLoader.module().visibleWindows()).some((v) => v.name === name), w.name,
    { timeout: 10000, polling: 100 });
}

function count(file, colour) {
  const text = execFileSync("convert", [file, "txt:-"], { maxBuffer: 1 << 28 }).toString();
  return text.split("\n").filter((line) => line.toUpperCase().includes("#" + colour)).length;
}

// The page's CSV against the desktop program's: the same bytes, or (where the page's e^x, which
// is computed in software, lands one extended ulp from the processor's) the same rows with each
// pressure equal or one double ulp apart. Says which.
function ordinal(x) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  return view.getBigInt64(0);
}
function compareCsv(page, desktop, separator, language) {
  if (page.equals(desktop)) return `${page.length} bytes, the same as the desktop program's`;
  const rows = (bytes) => bytes.toString("utf8").split("\r\n").map((line) => line.split(separator));
  const a = rows(page), b = rows(desktop);
  if (a.length !== b.length) fail(`${language}: ${a.length} CSV rows, the desktop program has ${b.length}`);
  let pressures = 0, apart = 0;
  const number = (text) => Number(text.replace(",", "."));
  for (let i = 0; i < a.length; ++i) {
    const last = a[i].length - 1;
    if (a[i].slice(0, last).join() !== b[i].slice(0, last).join() || (i === 0 && a[i][last] !== b[i][last]))
      fail(`${language}: CSV row ${i + 1} differs: ${a[i].join(separator)} | ${b[i].join(separator)}`);
    if (i === 0 || a[i][last] === undefined || a[i][last] === "") continue;
    ++pressures;
    if (a[i][last] === b[i][last]) continue;
    const distance = ordinal(number(a[i][last])) - ordinal(number(b[i][last]));
    if (distance > 1n || distance < -1n)
      fail(`${language}: CSV row ${i + 1}: pressure ${a[i][last]}, the desktop program's ${b[i][last]}`);
    ++apart;
  }
  return `${pressures - apart} of ${pressures} pressures the same as the desktop program's, ` +
         `${apart} one ulp apart, times and names the same`;
}

async function run(browser, base, language) {
  const russian = language === "ru";
  const context = await browser.newContext({
    viewport: { width: 1400, height: 960 }, locale: russian ? "ru-RU" : "en-US", acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error" && !/favicon/.test(m.text())) errors.push(m.text()); });

  await page.goto(base + "/index.html");
  await page.waitForFunction(() => window.hemodynamicsShownAt !== undefined, null,
                             { timeout: 60000, polling: 50 });
  const shownAt = await page.evaluate(() => window.hemodynamicsShownAt);
  log(`${language}: title window drawn ${(shownAt / 1000).toFixed(2)} s after the page began to load`);
  const title = await windowNamed(page, "Form1");
  await shoot(page, `${language}-title.png`);

  await click(page, title, 232, 524);                        // "Начать исследование!!!"
  const study = await windowNamed(page, "Form2");
  await click(page, study, 244, 256);                        // "Знакомство с теорией"
  const theory1 = await windowNamed(page, "Form4");
  await click(page, theory1, 1008, 584);                     // "Далее"
  const theory2 = await windowNamed(page, "Form5");
  await shoot(page, `${language}-theory-2.png`);
  await closeWindow(page, theory2);

  await click(page, study, 244, 424);                        // "Исследование модели"
  const models = await windowNamed(page, "Form15");
  await click(page, models, 1108, 240);                      // cardiac cycle, resistance
  const form22 = await windowNamed(page, "Form22");
  const decimal = (text) => (russian ? text : text.replace(",", "."));
  for (const [x, y, text] of [[404, 103, "1,2"], [404, 167, "50"], [200, 295, "1"],
                               [200, 335, "1,5"], [200, 375, "2"]]) {
    await click(page, form22, x, y, { clickCount: 3 });
    await page.keyboard.type(decimal(text));
  }
  await click(page, form22, 248, 448);                       // "Построить график"
  await drawn(page);
  const chartFile = path.join(shots, `${language}-chart.png`);
  await shoot(page, `${language}-chart.png`,
              { x: form22.x + 504, y: form22.y + 80, width: 553, height: 449 });
  const curves = { red: count(chartFile, "FF0000"), green: count(chartFile, "008000"),
                   blue: count(chartFile, "0000FF") };
  log(`${language}: curve pixels red=${curves.red} green=${curves.green} blue=${curves.blue}`);
  if (!(curves.red > 100 && curves.green > 100 && curves.blue > 100))
    fail(`${language}: the three curves are not all in the chart`);

  // The data, saved from the menu (its third entry): the page's dialog, then a download.
  await click(page, form22, 780, 300, { button: "right" });
  await drawn(page);
  for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "Enter"]) await page.keyboard.press(key);
  await windowNamed(page, "SaveChooser");
  await shoot(page, `${language}-save.png`);
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 30000 }),
                                        page.keyboard.press("Enter")]);
  const expectedName = russian ? "график.csv" : "chart.csv";
  if (download.suggestedFilename() !== expectedName)
    fail(`${language}: the download is named ${download.suggestedFilename()}, not ${expectedName}`);
  const saved = path.join(shots, `${language}-page.csv`);
  await download.saveAs(saved);
  const desktop = path.join(shots, `${language}-desktop.csv`);
  execFileSync(windowCsv, ["Form22", desktop, language, russian ? "ru_RU" : "en_US",
                           "1,2", "50", "1", "1,5", "2"].map((a, i) => (i > 3 ? decimal(a) : a)),
               { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  log(`${language}: CSV downloaded as ${expectedName}: ` +
      compareCsv(fs.readFileSync(saved), fs.readFileSync(desktop), russian ? ";" : ",", language));

  // Printing, from the menu (its fifth entry): a PDF of the printed page, downloaded.
  await click(page, form22, 780, 300, { button: "right" });
  await drawn(page);
  const [printed] = await Promise.all([
    page.waitForEvent("download", { timeout: 30000 }),
    (async () => {
      for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"])
        await page.keyboard.press(key);
    })()]);
  const pdf = path.join(shots, `${language}-printed.pdf`);
  await printed.saveAs(pdf);
  const pdfName = russian ? "график.pdf" : "chart.pdf";
  if (printed.suggestedFilename() !== pdfName || !fs.readFileSync(pdf).subarray(0, 5).equals(Buffer.from("%PDF-")))
    fail(`${language}: printing gave ${printed.suggestedFilename()}, not a PDF named ${pdfName}`);
  log(`${language}: printing downloaded ${pdfName}, ${fs.statSync(pdf).size} bytes`);

  // The values window, from the chart's menu (its fourth entry).
  await click(page, form22, 780, 300, { button: "right" });
  await drawn(page);
  for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"])
    await page.keyboard.press(key);
  await windowNamed(page, "CurveValues");
  await shoot(page, `${language}-cardiac-cycle.png`);

  if (errors.length) fail(`${language}: the page reported errors:\n${errors.join("\n")}`);
  await context.close();
  return shownAt;
}

// A browser without WebGL gets a plain message instead of a blank page.
async function withoutWebGl(base) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args: ["--no-first-run", "--disable-background-networking", "--disable-3d-apis"] });
  try {
    const page = await browser.newPage({ locale: "ru-RU" });
    await page.goto(base + "/index.html");
    await page.waitForFunction(() => document.getElementById("problem").textContent !== "", null,
                               { timeout: 30000, polling: 100 });
    const text = await page.evaluate(() => document.getElementById("problem").textContent);
    if (!text.includes("WebGL")) fail(`without WebGL the page says: ${text}`);
    await page.screenshot({ path: path.join(shots, "ru-without-webgl.png") });
    log("without WebGL: " + text.split(":")[0]);
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true,
    args: ["--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--disable-quic"] });
  try {
    for (const language of ["ru", "en"]) await run(browser, base, language);
    await withoutWebGl(base);
    log("passed");
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error("web: FAIL: " + e.message);
  process.exit(1);
});
