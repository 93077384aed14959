#!/usr/bin/env python3
"""Fails on coroutine lambdas with captures: the captures live in the lambda object, which is
gone after the coroutine's first suspension, so every later use of them reads freed memory.

A related rule this check cannot see, kept here rather than repeated in every source file: pass a
coroutine its arguments as named locals, never as temporaries made in the co_await expression
(`co_await settle(self, task)`, not `co_await settle(QPointer(this), task)`): g++ 12 destroys some
of those temporaries twice."""
import re
import sys

INTRODUCER = re.compile(r"(?<![\w\]\)>])\[([^\[\]]*)\]\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(mutable\s*)?(->\s*[^{;]+)?\{")
COROUTINE = re.compile(r"\b(co_await|co_return|co_yield)\b")


def body_end(text, open_brace):
    depth = 0
    for index in range(open_brace, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index
    return len(text)


def findings(path):
    text = open(path, encoding="utf-8").read()
    for match in INTRODUCER.finditer(text):
        if not match.group(1).strip():
            continue
        returns_task = match.group(4) and "Task" in match.group(4)
        body = text[match.end() - 1 : body_end(text, match.end() - 1) + 1]
        if returns_task or COROUTINE.search(body):
            yield text.count("\n", 0, match.start()) + 1


failed = False
for path in sys.argv[1:]:
    for line in findings(path):
        print(f"{path}:{line}: coroutine lambda with captures (pass what it needs as parameters)")
        failed = True
sys.exit(1 if failed else 0)
