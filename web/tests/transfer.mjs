// What the browser transfers from navigation until the page is ready (every
// response, headers too, as the server sends it: compressed where it is),
// in a new context: a cold cache and no offline worker yet.
export async function bytesUntilReady(browser, url) {
  const context = await browser.newContext({ bypassCSP: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  const names = new Map(), sizes = new Map();
  cdp.on("Network.responseReceived", ({ requestId, response }) => {
    const encoding = Object.entries(response.headers).find(([k]) => k.toLowerCase() === "content-encoding")?.[1];
    names.set(requestId, `${new URL(response.url).pathname.split("/").pop() || "/"} (${encoding ?? "identity"})`);
  });
  cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => sizes.set(names.get(requestId) ?? requestId, encodedDataLength));
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  const files = [...sizes];
  await context.close();
  return { bytes: files.reduce((total, [, n]) => total + n, 0), files };
}
