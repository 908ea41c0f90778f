// The built page (dist/) served as scripts/web serves it (web/serve.mjs:
// its compressed twins by Accept-Encoding) and Debian's Chromium, for the
// test files that open it at many sizes: started before their tests,
// closed after them. `served.base` is the page's address.
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { address, serve } from "../serve.mjs";

export function servedPage() {
  const served = { browser: null, base: "" };
  let server;
  before(async () => {
    server = await serve(new URL("../dist", import.meta.url).pathname);
    served.base = address(server);
    served.browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
                                             args: ["--no-sandbox", "--font-render-hinting=none"] });
  });
  after(async () => {
    await served.browser?.close();
    await new Promise((done) => (server ? server.close(done) : done()));
  });
  return served;
}
