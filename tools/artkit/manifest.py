"""The art manifest: symbols by name, written as JSON after a comment saying what wrote it."""

import json


def picture(file, registration, id_=None):
    s = {"kind": "picture", "file": file, "registration": registration}
    if id_:
        s["id"] = id_
    return s


def clip(children, frames=1, labels=None, stops=None):
    s = {"kind": "clip", "frames": frames, "children": children}
    if labels:
        s["labels"] = labels
    if stops:
        s["stops"] = stops
    return s


def write(path, symbols, comment):
    """comment: the lines put first, each as a // line."""
    with open(path, "w") as f:
        for line in comment.splitlines():
            f.write("// %s\n" % line)
        json.dump({"symbols": symbols}, f, indent=1)
        f.write("\n")
