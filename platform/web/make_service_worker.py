"""Writes the service worker of a web build: its template with the build's file list and a
cache name made from the files' contents.   make_service_worker.py TEMPLATE OUT_DIR"""
import hashlib
import json
import os
import sys

template, out = sys.argv[1], sys.argv[2]
files = sorted(
    os.path.relpath(os.path.join(root, name), out)
    for root, _, names in os.walk(out)
    for name in names
    # the compressed copies are the same files, sent as they are by the server
    if name != "service_worker.js" and not name.endswith((".gz", ".br"))
)
digest = hashlib.sha256()
for name in files:
    digest.update(name.encode())
    with open(os.path.join(out, name), "rb") as f:
        digest.update(f.read())
text = open(template, encoding="utf-8").read()
text = text.replace("__VERSION__", digest.hexdigest()[:16])
text = text.replace("__FILES__", json.dumps(["./"] + files))
with open(os.path.join(out, "service_worker.js"), "w", encoding="utf-8") as f:
    f.write(text)
