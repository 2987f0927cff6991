#!/usr/bin/env python3
"""What a screen reader learns of TRELVIX over the accessibility bus (AT-SPI).

    a11y_reader.py walk TITLE     waits for the program's window TITLE (a regular expression),
                                  prints each object it shows as "role 'name' value", one a
                                  line, indented by depth (menu items with their key binding),
                                  and fails on a window that is no frame or dialog (a message
                                  box: alert), on any focusable control, list, picture or label
                                  that shows something and has no name, and on any menu item
                                  whose name holds a tab
    a11y_reader.py labels TITLE   prints the names of the labels window TITLE shows
    a11y_reader.py where TITLE ROLE NAME
                                  prints the screen position "X Y" of the middle of the object
                                  of that role and name in window TITLE, to click it
    a11y_reader.py line TITLE N   prints the screen position "X Y" of the middle of line N (0 the
                                  first) of the first list in window TITLE, once it holds it
    a11y_reader.py below TITLE    prints the screen position "X Y" of a point in the first list
                                  of window TITLE below its last line, once it holds one
    a11y_reader.py focused TITLE  prints the objects of window TITLE in the state focused, one a
                                  line as walk prints them, or "(none)"
    a11y_reader.py listen SECONDS prints, for SECONDS or until SIGTERM, each event of the
                                  program that a screen reader speaks from: focus, a name, a
                                  description, a selected or focused state, a text selection;
                                  "listening" first, once the events are asked for

Walk prints an object's states selected, focused and editable, and its description, behind its
value.

Every wait is bounded: the program's window within WAIT seconds (default 60), each call on the
bus within the bus' own timeout.
"""

import os
import re
import signal
import sys
import time

import pyatspi

PROGRAM = os.environ.get("A11Y_PROGRAM", "TRELVIX")
WAIT = float(os.environ.get("A11Y_WAIT", "60"))
DEPTH = 30

# A message box is a dialog that screen readers read out as it comes up: Qt makes it an alert.
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}
LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE}
LINE_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL}
MENU_ROLES = {pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
              pyatspi.ROLE_RADIO_MENU_ITEM}


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == PROGRAM:
            return app
    return None


def window(title):
    pattern = re.compile(title)
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        app = application()
        if app is not None:
            for child in app:
                if child is not None and pattern.search(child.name or "") and showing(child):
                    return app, child
        time.sleep(0.5)
    sys.exit(f"no window matching {title!r} of {PROGRAM} on the accessibility bus in {WAIT} s")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def value_of(accessible):
    try:
        return str(accessible.queryValue().currentValue)
    except NotImplementedError:
        pass
    try:
        text = accessible.queryText()
        return repr(text.getText(0, text.characterCount))
    except NotImplementedError:
        return ""


def key_binding_of(accessible):
    try:
        action = accessible.queryAction()
        keys = [action.getKeyBinding(i) for i in range(action.nActions)]
        return " key " + ",".join(k for k in keys if k) if any(keys) else ""
    except NotImplementedError:
        return ""


def faults_of(accessible, role):
    name = accessible.name or ""
    state = accessible.getState()
    faults = []
    if role in MENU_ROLES:
        if "\t" in name:
            faults.append("menu item name holds a tab")
        return faults
    if not showing(accessible) or name:
        return faults
    if state.contains(pyatspi.STATE_FOCUSABLE) and role != pyatspi.ROLE_MENU_BAR:
        faults.append("focusable without a name")
    elif role in LIST_ROLES:
        faults.append("list without a name")
    elif role == pyatspi.ROLE_IMAGE or (role == pyatspi.ROLE_LABEL and shows_something(accessible)):
        faults.append("label without a name")
    return faults


# A label that shows a text or a picture; an empty one (a status line with nothing to say) shows
# nothing to read.
def shows_something(accessible):
    try:
        if accessible.queryText().characterCount > 0:
            return True
    except NotImplementedError:
        pass
    try:
        width, height = accessible.queryImage().getImageSize()
        return width > 0 and height > 0
    except NotImplementedError:
        return False


# The states a screen reader tells of the object in focus, of the page tab on top and of a
# text that can or cannot be edited.
TOLD_STATES = [(pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_FOCUSED, "focused"),
               (pyatspi.STATE_EDITABLE, "editable")]


def described(accessible):
    state = accessible.getState()
    told = [name for value, name in TOLD_STATES if state.contains(value)]
    line = f"{accessible.getRoleName()} {accessible.name!r} {value_of(accessible)}".rstrip()
    if told:
        line += " [" + ",".join(told) + "]"
    if accessible.description:
        line += f" description {accessible.description!r}"
    return line


def walk(accessible, depth, lines, faults, path):
    role = accessible.getRole()
    line = f"{'  ' * depth}{described(accessible)}"
    # Menus are walked closed too, for their items' names and key bindings.
    if role in MENU_ROLES:
        line += key_binding_of(accessible)
    if showing(accessible) or depth == 0 or role in MENU_ROLES:
        lines.append(line.rstrip())
    for fault in faults_of(accessible, role):
        faults.append(f"{fault}: {path}/{accessible.getRoleName()} {accessible.name!r}")
    if depth >= DEPTH:
        return
    for child in accessible:
        if child is not None:
            walk(child, depth + 1, lines, faults, f"{path}/{accessible.getRoleName()}")


def command_walk(title):
    _, top = window(title)
    lines, faults = [], []
    if top.getRole() not in WINDOW_ROLES:
        faults.append(f"window {top.name!r} reads as {top.getRoleName()}, not as frame or dialog")
    if not top.name:
        faults.append("window without a name")
    walk(top, 0, lines, faults, "")
    print("\n".join(lines))
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    return 1 if faults else 0


def find(accessible, match, depth=0):
    if match(accessible):
        return accessible
    if depth < DEPTH:
        for child in accessible:
            if child is not None:
                found = find(child, match, depth + 1)
                if found is not None:
                    return found
    return None


def command_labels(title):
    _, top = window(title)
    labels = []
    find(top, lambda a: a.getRole() == pyatspi.ROLE_LABEL and showing(a) and
         labels.append(a.name) and False)
    print("\n".join(labels))
    return 0


def command_where(title, role_name, name):
    _, top = window(title)
    found = find(top, lambda a: a.getRoleName() == role_name and a.name == name and showing(a))
    if found is None:
        sys.exit(f"no {role_name} {name!r} shown in {title!r}")
    box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
    return 0


def middle(box):
    return box.x + box.width // 2, box.y + box.height // 2


def lines_of(title, count):
    """The list of window TITLE and its lines, once it holds at least COUNT of them."""
    end = time.monotonic() + WAIT
    while True:
        _, top = window(title)
        found = find(top, lambda a: a.getRole() in LIST_ROLES and showing(a))
        if found is not None:
            lines = [item for item in found if item is not None and item.getRole() in LINE_ROLES]
            if len(lines) >= count:
                return found, lines
        if time.monotonic() >= end:
            sys.exit(f"no list of {count} lines in {title!r} in {WAIT} s")
        time.sleep(0.5)


def command_line(title, n):
    _, lines = lines_of(title, int(n) + 1)
    print(*middle(lines[int(n)].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
    return 0


def command_below(title):
    found, lines = lines_of(title, 1)
    area = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    last = lines[-1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    bottom = last.y + last.height
    if bottom >= area.y + area.height:
        sys.exit(f"the list of {title!r} has no room below its last line")
    print(area.x + area.width // 2, (bottom + area.y + area.height) // 2)
    return 0


def command_focused(title):
    _, top = window(title)
    focused = []
    find(top, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED) and showing(a) and
         focused.append(described(a)) and False)
    print("\n".join(focused) if focused else "(none)")
    return 0


LISTENED = ["focus:", "object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:state-changed:selected",
            "object:state-changed:focused", "object:text-selection-changed"]


def selected_text(accessible):
    try:
        text = accessible.queryText()
        if text.getNSelections() > 0:
            start, end = text.getSelection(0)
            return f" selection {text.getText(start, end)!r}"
    except NotImplementedError:
        pass
    return ""


def heard(event):
    source = event.source
    try:
        if source is None or source.getApplication().name != PROGRAM:
            return
        what = event.type
        if what.startswith("object:state-changed"):
            what += f" {event.detail1}"
        line = f"{what} {source.getRoleName()} {source.name!r}"
        if what.startswith("object:property-change:accessible-description"):
            line += f" description {source.description!r}"
        if what.startswith("object:text-selection-changed"):
            line += selected_text(source)
        print(line, flush=True)
    except Exception as error:  # an object gone meanwhile: not the program's word
        print(f"(unreadable {event.type}: {error})", flush=True)


# A listener on the bus makes Qt's bridge hold each key until the bus has passed it on; the
# listener leaves the bus' list as it ends (also on SIGTERM), so that the program's last keys
# are its own again.
def command_listen(seconds):
    from gi.repository import GLib

    def stop():
        # A bus that went first would leave the deregistration hanging: ended by the alarm.
        signal.alarm(10)
        pyatspi.Registry.deregisterEventListener(heard, *LISTENED)
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(heard, *LISTENED)
    GLib.timeout_add(int(float(seconds) * 1000), stop)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    GLib.idle_add(lambda: print("listening", flush=True) and False)
    pyatspi.Registry.start()
    return 0


def main(argv):
    commands = {"walk": (command_walk, 1), "labels": (command_labels, 1),
                "where": (command_where, 3), "line": (command_line, 2),
                "below": (command_below, 1), "focused": (command_focused, 1),
                "listen": (command_listen, 1)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != 2 + commands[argv[1]][1]:
        sys.exit(__doc__)
    command, _ = commands[argv[1]]
    return command(*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
