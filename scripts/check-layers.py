#!/usr/bin/env python3
"""Fails when a project #include points up the layers.

foundation <- settings <- gedcom <- model <- pages <- render/* <- app, prefs, export
ui (widgets) stands on foundation only and is used by the top layer.

Prints "file:line: message" for each include that breaks the order.
"""
import os
import re
import sys

RANK = {
    'foundation': 0,
    'settings': 1,
    'gedcom': 2,
    'model': 3,
    'pages': 4,
    'render': 5,
    'app': 6,
    'prefs': 6,
    'export': 6,
}
# Who may include ui/: ui itself and the top layer.
UI_USERS = {'ui', 'app', 'prefs', 'export'}

FOLDERS = ['foundation', 'settings', 'gedcom', 'model', 'pages', 'ui', 'app', 'prefs', 'export', 'render']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    return path.split('/', 1)[0]


def check(root):
    problems = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp', '.inc')):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, '/')
                src = layer_of(rel)
                with open(full, encoding='utf-8', errors='replace') as handle:
                    for number, line in enumerate(handle, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        if '/' not in target:
                            continue  # generated or same-folder header
                        dst = layer_of(target)
                        if dst not in RANK and dst != 'ui':
                            continue  # tests, generated files
                        why = verdict(src, dst)
                        if why:
                            problems.append('%s:%d: includes "%s": %s' % (rel, number, target, why))
    return problems


def verdict(src, dst):
    if dst == src:
        return None
    if dst == 'ui':
        if src in UI_USERS:
            return None
        return '%s/ may not use the widget layer ui/' % src
    if src == 'ui':
        return None if dst == 'foundation' else 'ui/ stands on foundation/ only'
    if RANK[dst] > RANK[src]:
        return '%s/ is below %s/' % (src, dst)
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    problems = check(os.path.abspath(root))
    for problem in problems:
        print(problem)
    if problems:
        print('%d include(s) point up the layers' % len(problems))
        return 1
    print('layers: every include points down')
    return 0


if __name__ == '__main__':
    sys.exit(main())
