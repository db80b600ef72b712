#!/usr/bin/env python3
"""Writes the browser front end's component table from the form resource.

Usage: ui_header.py FORM.ui OUT.h

The output declares the same Ui_<class> as the desktop toolkit's generator:
one pointer per component, and setupUi() that creates every control with the
resource's place, size, visibility, colours and look, and binds the events to
the form's handlers. Both front ends read the one resource file, so they
cannot drift apart.
"""
import json
import sys
import xml.etree.ElementTree as ET

CLASSES = {"TPanel", "TLabel", "TSpeedButton", "TBitBtn", "TBevel", "TImage"}

# The resource's signals and the events of the front end they stand for.
EVENTS = {
    "clicked()": ("OnClick", ""),
    "resized()": ("OnResize", ""),
    "painted()": ("OnPaint", ""),
    "mouseDown(TMouseButton,TShiftState,int,int)":
        ("OnMouseDown", "TMouseButton a, TShiftState b, int c, int d"),
}

# The classes whose controls the keyboard reaches unless the resource says
# otherwise; any other takes the focus where its focusPolicy gives Tab.
FOCUS_CLASSES = {"TSpeedButton", "TBitBtn"}

CURSORS = {"PointingHandCursor": "crHandPoint", "ArrowCursor": "crDefault"}


def fail(message):
    sys.exit("ui_header.py: " + message)


def value_of(prop):
    """The value of a <property> element as a Python value."""
    child = prop[0]
    tag = child.tag
    if tag in ("string", "cursorShape", "set", "enum"):
        return child.text or ""
    if tag == "number":
        return int(child.text)
    if tag == "bool":
        return child.text == "true"
    if tag == "rect":
        return [int(child.find(k).text) for k in ("x", "y", "width", "height")]
    if tag == "size":
        return [int(child.find(k).text) for k in ("width", "height")]
    if tag == "font":
        font = {}
        for k in ("family", "bold", "italic"):
            e = child.find(k)
            if e is not None:
                font[k] = e.text if k == "family" else e.text == "true"
        return font
    return None


def properties(widget):
    return {p.get("name"): value_of(p) for p in widget.findall("property")}


def resource_path(path):
    """A Qt resource path (:/glyphs/x.svg) as the page's relative URL."""
    return path[2:] if path.startswith(":/") else path


def look_of(props):
    """What only the page needs: fonts, captions, hints, glyphs, bevels."""
    look = {}
    font = props.get("font")
    if font:
        look["font"] = font.get("family", "")
        look["bold"] = font.get("bold", False)
        look["italic"] = font.get("italic", False)
    for key in ("fontPixelSize", "text", "hint", "accessibleName", "accessibleDescription", "autoSize", "flat", "margin", "bevelWidth",
                "bevelInner", "bevelOuter", "shape", "bevelStyle", "glyphLayout"):
        if key in props:
            look[key] = props[key]
    # A hint describes its control to assistive tools, and shows as its
    # tooltip where the control asks for hints.
    if props.get("hint"):
        look.setdefault("accessibleDescription", props["hint"])
        if props.get("showHint"):
            look["toolTip"] = props["hint"]
    if "AlignHCenter" in props.get("alignment", ""):
        look["centered"] = True
    if "glyph" in props:
        look["glyph"] = resource_path(props["glyph"])
    if "picture" in props:
        look["picture"] = resource_path(props["picture"])
    if "glyphSize" in props:
        look["glyphSize"] = props["glyphSize"]
    return look


def cpp_string(text):
    if ")json\"" in text:
        fail("a resource string holds the raw string delimiter")
    return 'R"json(' + text + ')json"'


def control_line(widget, parent, clickable):
    cls = widget.get("class")
    name = widget.get("name")
    if cls not in CLASSES:
        fail(f"{name}: class {cls} has no browser control")
    props = properties(widget)
    if "geometry" not in props:
        fail(f"{name}: no geometry")
    left, top, width, height = props["geometry"]
    visible = "true" if props.get("visible", True) else "false"
    color = "" if props.get("transparent") else props.get("colorName", "")
    look = look_of(props)
    if name in clickable:
        look["onClick"] = True
    look = json.dumps(look, ensure_ascii=False, sort_keys=True)
    policy = props.get("focusPolicy")
    focusable = "Tab" in policy or "Strong" in policy if policy else cls in FOCUS_CLASSES
    props = (f'"{name}", {left}, {top}, {width}, {height}, {visible}, '
            f'"{props.get("fontColorName", "")}", "{color}", {cpp_string(look)}, '
            f'{"true" if focusable else "false"}, {cpp_string(props.get("accessibleName", ""))}, '
            f'{cpp_string(props.get("hint", ""))}')
    return name, cls, f"        {name} = new {cls}({parent}, {{{props}}});"


def walk(widget, parent, clickable, out):
    for child in widget.findall("widget"):
        out.append(control_line(child, parent, clickable))
        walk(child, child.get("name"), clickable, out)


def binding_lines(root, form_name, names):
    lines = []
    for c in root.iter("connection"):
        sender, signal = c.findtext("sender"), c.findtext("signal")
        receiver, slot = c.findtext("receiver"), c.findtext("slot")
        if receiver != form_name:
            fail(f"connection to {receiver}: only the form takes events")
        if signal not in EVENTS:
            fail(f"{sender}: signal {signal} has no browser event")
        if sender != form_name and sender not in names:
            fail(f"connection from unknown component {sender}")
        event, params = EVENTS[signal]
        handler = slot.split("(")[0]
        args = ", ".join(p.split()[-1] for p in params.split(",")) if params else ""
        target = form_name if sender == form_name else sender
        lines.append(f"        {target}->{event} = [{form_name}]({params}) "
                     f"{{ {form_name}->{handler}({args}); }};")
    return lines


def main():
    if len(sys.argv) != 3:
        fail("usage: ui_header.py FORM.ui OUT.h")
    root = ET.parse(sys.argv[1]).getroot()
    form_class = root.findtext("class")
    form = root.find("widget")
    form_name = form.get("name")
    props = properties(form)
    look = json.dumps(look_of(props), ensure_ascii=False, sort_keys=True)
    cursor = CURSORS.get(props.get("cursor", ""), "crDefault")
    controls = []
    clickable = {c.findtext("sender") for c in root.iter("connection")
                 if c.findtext("signal") == "clicked()"}
    walk(form, form_name, clickable, controls)
    names = {n for n, _, _ in controls}
    out = [
        f"// Generated from {sys.argv[1].split('/')[-1]} by ui_header.py; edit the resource instead.",
        "#pragma once",
        "",
        '#include "platform/Controls.h"',
        '#include "platform/Form.h"',
        "",
        f"class Ui_{form_class} {{",
        "  public:",
    ]
    out += [f"    {cls}* {name} = nullptr;" for name, cls, _ in controls]
    out += [
        "",
        f"    template <class Form> void setupUi(Form* {form_name}) {{",
        f"        {form_name}->ApplyFormProps({{{cpp_string(props.get('windowTitle', ''))}, "
        f"\"{props.get('colorName', '')}\", {cursor}, {cpp_string(look)}}});",
    ]
    out += [line for _, _, line in controls]
    out += binding_lines(root, form_name, names)
    out += ["    }", "};", ""]
    text = "\n".join(out)
    try:
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
