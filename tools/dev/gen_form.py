"""Writes a Qt Designer form for a tavrel calculator window from a compact description.

Used once to start a form; the .ui file is then the source, edited in Designer or by hand.
"""
import sys
from xml.sax.saxutils import escape


def prop(name, inner, stdset=True):
    extra = '' if stdset else ' stdset="0"'
    return f'<property name="{name}"{extra}>{inner}</property>'


def string(text):
    return f'<string>{escape(text)}</string>'


class Form:
    def __init__(self, cls, title, width=700, height=500):
        self.cls, self.title, self.width, self.height = cls, title, width, height
        self.lines = []

    def add(self, xml):
        self.lines.append(xml)

    def render(self, body):
        return f'''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>{self.cls}</class>
 <widget class="QWidget" name="{self.cls}">
  {prop("geometry", f"<rect><x>0</x><y>0</y><width>{self.width}</width><height>{self.height}</height></rect>")}
  {prop("windowTitle", string(self.title))}
{body}
 </widget>
 <resources/>
 <connections/>
</ui>
'''


def label(name, text, role=None, wrap=False):
    parts = [prop("text", string(text))]
    if role:
        parts.append(prop("role", string(role), stdset=False))
    if wrap:
        parts.append(prop("wordWrap", "<bool>true</bool>"))
    return f'<widget class="QLabel" name="{name}">{"".join(parts)}</widget>'


def line_edit(name, text=""):
    return f'<widget class="QLineEdit" name="{name}">{prop("text", string(text))}</widget>'


def combo(name, items, text=""):
    parts = [prop("editable", "<bool>true</bool>"), prop("insertPolicy", "<enum>QComboBox::NoInsert</enum>")]
    for item in items:
        parts.append(f'<item>{prop("text", string(item))}</item>')
    return f'<widget class="QComboBox" name="{name}">{"".join(parts)}</widget>'


def button(name, text):
    return f'<widget class="QPushButton" name="{name}">{prop("text", string(text))}' \
           f'{prop("autoDefault", "<bool>false</bool>")}</widget>'


def grid(name, cells):
    """cells: list of (row, column, widget xml[, rowspan, colspan])."""
    out = [f'<layout class="QGridLayout" name="{name}">']
    for cell in cells:
        row, col, xml = cell[:3]
        span = f' rowspan="{cell[3]}" colspan="{cell[4]}"' if len(cell) > 3 else ''
        out.append(f'<item row="{row}" column="{col}"{span}>{xml}</item>')
    out.append('</layout>')
    return "".join(out)


def group(name, title, layout_xml):
    return f'<widget class="QGroupBox" name="{name}">{prop("title", string(title))}{layout_xml}</widget>'


def hbox(name, items):
    inner = "".join(f'<item>{x}</item>' for x in items)
    return f'<layout class="QHBoxLayout" name="{name}">{inner}</layout>'
