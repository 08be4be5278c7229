#!/usr/bin/env python3
"""Opens an exported web site in a real browser and follows every link.

    scripts/browser-check.py SITE_DIR [--jobs N] [--screenshots DIR PAGE...]

Starts Debian's chromium headless through chromium-driver (packages
"chromium" and "chromium-driver"; nothing else is needed), opens
SITE_DIR/index.htm and every page a link of a visited page names, and checks
on each: the page loads (no browser error page, the file is the one linked),
every picture on it decodes (complete, with a width), the site's style sheet
is loaded and applies (it sets the body's margin to 0, a browser's own is
8px), every link names a file of the site, and every fragment an element of
the page it leads to. The pictures the style sheet names are decoded once.

With --screenshots DIR, a picture of index.htm and of each PAGE (a file name
of the site) is saved into DIR as NAME.png after the crawl.

Prints one JSON line (pages, pictures, links, faults, seconds) and the
faults, one a line; exits 1 when there is a fault, 2 when the browser cannot
be started.
"""
import argparse
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import time
import urllib.parse
import urllib.request

# Loads each of the given pages (names relative to the page the browser
# shows) in hidden frames, a few at a time, and gives back what each holds:
# the address it ended at, the ids and anchor names, the links, whether each
# picture decoded, whether the style sheet loaded and applies.
CRAWL_PROBE = r"""
const done = arguments[arguments.length - 1];
const names = arguments[0];
const width = arguments[1];
const results = {};
let next = 0, running = 0;
function probe(frame, name) {
    const out = {href: '', ids: [], links: [], pictures: [], sheet: false, applied: false, error: ''};
    try {
        const doc = frame.contentDocument;
        const view = frame.contentWindow;
        out.href = view.location.href;
        for (const e of doc.querySelectorAll('[id]')) out.ids.push(e.id);
        for (const e of doc.querySelectorAll('a[name]')) out.ids.push(e.getAttribute('name'));
        for (const a of doc.querySelectorAll('a[href]')) out.links.push(a.getAttribute('href'));
        for (const l of doc.querySelectorAll('link[href]')) out.links.push(l.getAttribute('href'));
        for (const l of doc.querySelectorAll('link[rel=stylesheet]')) {
            try { out.sheet = out.sheet || (l.sheet !== null && l.sheet.cssRules.length > 0); } catch (e) {}
        }
        out.applied = doc.body !== null && view.getComputedStyle(doc.body).marginTop === '0px';
        // A busy machine may still be decoding a picture when the frame
        // reports its load: wait for the decoder's own answer.
        return Promise.all(Array.from(doc.images).map(i =>
            i.decode().then(() => i.naturalWidth > 0, () => false)
                .then(ok => out.pictures.push({src: i.getAttribute('src'), ok: ok}))))
            .then(() => { results[name] = out; });
    } catch (e) {
        out.error = String(e);
    }
    results[name] = out;
    return Promise.resolve();
}
function start() {
    while (running < width && next < names.length) {
        const name = names[next++];
        const frame = document.createElement('iframe');
        frame.style.cssText = 'position:absolute;left:-5000px;width:1000px;height:800px';
        running++;
        frame.onload = () => {
            probe(frame, name).then(() => {
                frame.remove();
                running--;
                if (next >= names.length && running === 0) done(results); else start();
            });
        };
        frame.src = encodeURIComponent(name);
        document.body.appendChild(frame);
    }
    if (names.length === 0) done(results);
}
start();
"""

# Decodes each of the given addresses as a picture; gives back those that fail.
PICTURE_PROBE = r"""
const done = arguments[arguments.length - 1];
const urls = arguments[0];
const failed = [];
let left = urls.length;
if (left === 0) done(failed);
for (const url of urls) {
    const image = new Image();
    image.onload = () => { if (image.naturalWidth === 0) failed.push(url); if (--left === 0) done(failed); };
    image.onerror = () => { failed.push(url); if (--left === 0) done(failed); };
    image.src = url;
}
"""


class Driver:
    """One chromium session through chromium-driver's WebDriver protocol."""

    def __init__(self, base):
        self.base = base
        caps = {
            "capabilities": {
                "alwaysMatch": {
                    "browserName": "chrome",
                    "pageLoadStrategy": "normal",
                    "goog:chromeOptions": {
                        "binary": shutil.which("chromium") or "/usr/bin/chromium",
                        "args": ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                                 "--allow-file-access-from-files", "--window-size=1280,1024",
                                 "--hide-scrollbars"],
                    },
                }
            }
        }
        self.session = self.call("POST", "/session", caps)["sessionId"]
        self.command("POST", "/timeouts", {"script": 600000, "pageLoad": 120000})

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=900) as reply:
                return json.loads(reply.read())["value"]
        except urllib.error.HTTPError as error:
            raise RuntimeError(error.read().decode(errors="replace")) from None

    def command(self, method, path, body=None):
        return self.call(method, "/session/%s%s" % (self.session, path), body)

    def open(self, url):
        self.command("POST", "/url", {"url": url})

    def run(self, script, args=()):
        return self.command("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, args=()):
        return self.command("POST", "/execute/async", {"script": script, "args": list(args)})

    def screenshot(self, path):
        import base64
        # The whole page, as tall as its content.
        height = self.run("return Math.max(document.body.scrollHeight, 600);")
        self.command("POST", "/window/rect", {"width": 1280, "height": min(int(height) + 40, 4000)})
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.command("GET", "/screenshot")))

    def close(self):
        try:
            self.call("DELETE", "/session/" + self.session)
        except Exception:
            pass


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_driver():
    program = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    if not os.path.exists(program):
        sys.exit("browser-check: chromedriver is missing (Debian: chromium chromium-driver)")
    port = free_port()
    process = subprocess.Popen([program, "--port=%d" % port], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    base = "http://127.0.0.1:%d" % port
    for _ in range(200):
        try:
            with urllib.request.urlopen(base + "/status", timeout=1):
                return process, base
        except Exception:
            if process.poll() is not None:
                break
            time.sleep(0.05)
    process.kill()
    print("browser-check: chromedriver did not start", file=sys.stderr)
    sys.exit(2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site")
    parser.add_argument("--jobs", type=int, default=4, help="pages loaded side by side (default 4)")
    parser.add_argument("--batch", type=int, default=200, help="pages per request to the browser (default 200)")
    parser.add_argument("--limit", type=int, default=0, help="stop after this many pages (0: all)")
    parser.add_argument("--screenshots", metavar="DIR")
    parser.add_argument("pages", nargs="*", help="with --screenshots: more files of the site to picture")
    args = parser.parse_intermixed_args()
    site = os.path.realpath(args.site)
    if not os.path.isfile(os.path.join(site, "index.htm")):
        sys.exit("browser-check: %s has no index.htm" % site)
    started = time.time()
    files = set(os.listdir(site))
    process, base = start_driver()
    faults = []
    seen = {"index.htm"}
    ids_of = {}
    fragments = []  # (from page, file, fragment)
    counts = {"pages": 0, "pictures": 0, "links": 0}
    # Pictures a page's frame could not decode. Chromium refuses a decode now
    # and then for a picture that is fine when many frames load at once, so
    # each is decoded again on its own after the crawl before it counts.
    doubtful = []  # (page, picture)

    def fault(text):
        faults.append(text)

    def record(name, page):
        """What one loaded page says: faults, and the pages it leads to."""
        if page["error"] or urllib.parse.unquote(page["href"].split("#")[0]) != "file://" + os.path.join(site, name):
            fault("%s: did not load (%s %s)" % (name, page["href"], page["error"]))
            return []
        if not page["sheet"]:
            fault("%s: the style sheet did not load" % name)
        elif not page["applied"]:
            fault("%s: the style sheet does not apply" % name)
        for picture in page["pictures"]:
            if not picture["ok"]:
                doubtful.append((name, picture["src"]))
        new = []
        for link in page["links"]:
            target, _, fragment = link.partition("#")
            target = urllib.parse.unquote(target) or name
            if "/" in target or ":" in target or target not in files:
                fault("%s: link to %s leaves the site or names no file" % (name, link))
                continue
            if fragment:
                fragments.append((name, target, urllib.parse.unquote(fragment)))
            if target.endswith(".htm") and target not in seen:
                seen.add(target)
                new.append(target)
        ids_of[name] = set(page["ids"])
        counts["pages"] += 1
        counts["pictures"] += len(page["pictures"])
        counts["links"] += len(page["links"])
        return new

    driver = None
    try:
        driver = Driver(base)
        driver.open("file://" + urllib.parse.quote(os.path.join(site, "index.htm")))
        # Breadth first, in batches the browser loads side by side.
        todo = ["index.htm"]
        while todo and not (args.limit and counts["pages"] >= args.limit):
            batch, todo = todo[:args.batch], todo[args.batch:]
            results = driver.run_async(CRAWL_PROBE, [batch, max(1, args.jobs)])
            for name in batch:
                if name not in results:
                    fault("%s: did not load" % name)
                    continue
                todo.extend(record(name, results[name]))
    except Exception as error:
        fault("the crawl stopped: %s" % error)

    for page, target, fragment in fragments:
        if target in ids_of and fragment not in ids_of[target]:
            fault("%s: link to %s#%s names no element" % (page, target, fragment))

    # The pictures the style sheet loads, decoded once.
    try:
        if doubtful:
            failed = set(driver.run_async(PICTURE_PROBE, [sorted({src for _, src in doubtful})]))
            for page, src in doubtful:
                if src in failed:
                    fault("%s: picture %s does not decode" % (page, src))
        css = open(os.path.join(site, "rootmere.css"), encoding="utf-8-sig").read()
        names = sorted(set(re.findall(r"url\(\s*'?([^')]+)'?\s*\)", css)))
        for name in names:
            if name not in files:
                fault("rootmere.css: url(%s) names no file" % name)
        counts["pictures"] += len(names)
        for failed in driver.run_async(PICTURE_PROBE, [[n for n in names if n in files]]):
            fault("rootmere.css: picture %s does not decode" % failed)
        if args.screenshots:
            os.makedirs(args.screenshots, exist_ok=True)
            for name in ["index.htm"] + args.pages:
                driver.open("file://" + urllib.parse.quote(os.path.join(site, name)))
                driver.screenshot(os.path.join(args.screenshots, os.path.splitext(name)[0] + ".png"))
    except Exception as error:
        fault("style sheet pictures or screenshots: %s" % error)
    finally:
        if driver:
            driver.close()
        process.terminate()
        process.wait()

    result = dict(counts, unvisited=len(seen) - counts["pages"], faults=len(faults), seconds=round(time.time() - started, 2), site=site)
    print(json.dumps(result))
    for text in sorted(faults):
        print(text)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
