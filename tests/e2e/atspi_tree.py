#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's accessibility tree as a screen reader walks it: from the
desktop's root, through the application, down every child.

  atspi_tree.py main            the main window: the display, every key of the
                                page shown, the page list; nothing hidden
  atspi_tree.py form [TITLE]    a form (by default the window open beside the
                                calculator's): every control shown has a name,
                                and the names that two controls share are noted
  atspi_tree.py focused         the focused control's role, name and place

Prints what it found; exits 1 with the faults found, 2 when the calculator
is not on the bus.
"""
import sys
import time

import pyatspi

# Roles a user operates; each needs a name a screen reader can say.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
}
# Below these the toolkit lists closed menus and the entries of closed lists.
CLOSED_CONTAINERS = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_COMBO_BOX}


def application(deadline):
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "tallix" and app.childCount > 0:
                return app
        if time.time() > deadline:
            print("the calculator is not in the accessibility tree")
            sys.exit(2)
        time.sleep(0.2)


def walk(obj, path=()):
    """Every object below obj with its path of names, not into closed containers."""
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        here = path + (child.name or child.getRoleName(),)
        yield child, here
        if child.getRole() not in CLOSED_CONTAINERS:
            yield from walk(child, here)


def states(obj):
    return obj.getState()


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name)


def check_main(app):
    faults = []
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    frames = [w for w in windows if w.name == "Tallix"]
    if len(windows) != 1 or not frames:
        faults.append("the application shows %s, not the calculator's window alone"
                      % ", ".join(describe(w) for w in windows))
    if not frames:
        return faults
    frame = frames[0]
    objects = list(walk(frame))
    for obj, path in objects:
        if not states(obj).contains(pyatspi.STATE_SHOWING):
            faults.append("hidden object in the tree: %s" % " / ".join(path))
    displays = [o for o, _ in objects if o.getRole() == pyatspi.ROLE_TEXT and o.parent.parent == frame]
    if not displays:
        faults.append("no display (a text) in the window")
    else:
        display = displays[0]
        text = display.queryText().getText(0, -1)
        print("display: name %r, text %r, description %r" % (display.name, text, display.description))
        if not display.name or display.name != text:
            faults.append("the display's name %r is not its text %r" % (display.name, text))
        if not states(display).contains(pyatspi.STATE_FOCUSED):
            faults.append("the display is not reported focused while the window holds the keyboard")
    lists = [o for o, _ in objects if o.getRole() == pyatspi.ROLE_COMBO_BOX and o.name == "Keyboard page"]
    if not lists:
        faults.append("no page list reached from the root")
    else:
        entries = [o.name for o, _ in walk(lists[0]) if o.getRole() == pyatspi.ROLE_LIST_ITEM]
        print("page list: %s with %d pages" % (describe(lists[0]), len(entries)))
    keypads = [o for o, _ in objects if o.getRole() == pyatspi.ROLE_PANEL and o.name.endswith("keypad")]
    if len(keypads) != 1:
        faults.append("%d keypads in the tree, not the one shown" % len(keypads))
    for keypad in keypads:
        keys = [keypad.getChildAtIndex(i) for i in range(keypad.childCount)]
        # A key without a function has nothing more to describe.
        unnamed = [i for i, k in enumerate(keys) if not k.name or not (k.description or k.name.startswith("no function"))]
        print("%s: %d keys, e.g. %s" % (keypad.name, len(keys),
                                        "; ".join("%r (%s)" % (k.name, k.description) for k in keys[12:15])))
        if not keys:
            faults.append("%s has no keys" % keypad.name)
        if unnamed:
            faults.append("%s: keys %s have no name or description" % (keypad.name, unnamed))
        if not any("shifted: " in k.description for k in keys):
            faults.append("%s: no key's description names its shifted function" % keypad.name)
    return faults


def check_form(app, title, deadline):
    while True:
        forms = [app.getChildAtIndex(i) for i in range(app.childCount)]
        form = next((f for f in forms if (f.name.startswith(title) if title else f.name != "Tallix")), None)
        if form is not None or time.time() > deadline:
            break
        time.sleep(0.2)
    if form is None:
        return ["no window %r in the tree" % (title or "but the calculator's")]
    title = form.name
    faults = []
    names = {}
    for obj, path in walk(form):
        if obj.getRole() not in CONTROL_ROLES:
            continue
        if not states(obj).contains(pyatspi.STATE_SHOWING):
            continue  # the controls of the sheet's other pages
        where = " / ".join(path[:-1])
        if not obj.name.strip():
            faults.append("%s: a %s without a name (in %s)" % (title, obj.getRoleName(), where))
            continue
        names.setdefault((obj.name, obj.getRoleName()), []).append(where)
    print("%s: %d named controls" % (title, len(names)))
    # A list without a label of its own is named by its current entry, so
    # two of them can share a name; the forms' labels are their own work.
    for (name, role), places in names.items():
        if len(places) > 1:
            print("NOTE: %s: %d controls named %r (%s)" % (title, len(places), name, role))
    return faults


def focused(app):
    """The focused control; a sheet's tab also says it is focused while its page has the focus."""
    found = [obj for obj, _ in walk(app)
             if obj.getRole() in CONTROL_ROLES and states(obj).contains(pyatspi.STATE_FOCUSED)
             and states(obj).contains(pyatspi.STATE_SHOWING)]
    controls = [obj for obj in found if obj.getRole() != pyatspi.ROLE_PAGE_TAB]
    return (controls or found or [None])[0]


def place(obj):
    """Where an object is in the tree: its index in each parent, from the window down."""
    indices = []
    while obj is not None and obj.getRole() != pyatspi.ROLE_APPLICATION:
        indices.append(str(obj.getIndexInParent()))
        obj = obj.parent
    return "/".join(reversed(indices))


def main():
    deadline = time.time() + 20
    app = application(deadline)
    command = sys.argv[1]
    if command == "focused":
        obj = focused(app)
        print("%s at %s" % (describe(obj), place(obj)) if obj else "nothing")
        return 0 if obj else 1
    faults = check_main(app) if command == "main" else check_form(app, sys.argv[2] if len(sys.argv) > 2 else "", deadline)
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
