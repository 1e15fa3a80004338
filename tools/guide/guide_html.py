#!/usr/bin/python3
"""Writes the teacher's guide as one HTML page the programs ship: the
Markdown the guide is written in (headings, paragraphs, lists numbered or
not, fenced code, rules, pictures, **bold**, *italic*, `code` and links) and
nothing more, so that the page needs no library to be made.

    guide_html.py GUIDE.md OUT.html [LANG]
"""
import html
import re
import sys

INLINE = [
    (re.compile(r"!\[([^\]]*)\]\(([^)\s]+)\)"), lambda m: f'\0img src="{m.group(2)}" alt="{m.group(1)}"\1'),
    (re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)"), lambda m: f'\0a href="{m.group(2)}"\1{m.group(1)}\0/a\1'),
    (re.compile(r"\*\*([^*]+)\*\*"), lambda m: "\0strong\1" + m.group(1) + "\0/strong\1"),
    (re.compile(r"(?<![\w*])\*([^*\s][^*]*)\*(?![\w*])"), lambda m: "\0em\1" + m.group(1) + "\0/em\1"),
]


def inline(text):
    # Code spans first, so that nothing inside them is read as Markdown; the
    # tags are kept out of the escaping by the two marker characters.
    parts = re.split(r"(`[^`]+`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("\0code\1" + html.escape(part[1:-1], quote=False) + "\0/code\1")
            continue
        part = html.escape(part, quote=False)
        for pattern, make in INLINE:
            part = pattern.sub(make, part)
        out.append(part)
    return "".join(out).replace("\0", "<").replace("\1", ">")


def convert(lines):
    body, para, items, kind, code = [], [], [], None, None

    def flush():
        nonlocal para, items, kind
        if para:
            text = " ".join(para)
            if re.fullmatch(r"!\[[^\]]*\]\([^)\s]+\)", text):
                body.append("<p class=\"picture\">" + inline(text) + "</p>")
            else:
                body.append("<p>" + inline(text) + "</p>")
            para = []
        if items:
            body.append(f"<{kind}>" + "".join("<li>" + inline(" ".join(i)) + "</li>" for i in items) + f"</{kind}>")
            items, kind = [], None

    for line in lines:
        if code is not None:
            if line.startswith("```"):
                body.append("<pre><code>" + html.escape("\n".join(code), quote=False) + "</code></pre>")
                code = None
            else:
                code.append(line)
            continue
        if line.startswith("```"):
            flush()
            code = []
            continue
        heading = re.match(r"(#{1,6}) (.*)", line)
        bullet = re.match(r"- (.*)", line)
        number = re.match(r"\d+\. (.*)", line)
        if heading:
            flush()
            level = len(heading.group(1))
            anchor = re.sub(r"[^a-z0-9]+", "-", heading.group(2).lower()).strip("-")
            body.append(f'<h{level} id="{anchor}">' + inline(heading.group(2)) + f"</h{level}>")
        elif line.strip() == "---":
            flush()
            body.append("<hr>")
        elif bullet or number:
            new = "ul" if bullet else "ol"
            if para or (kind and kind != new):
                flush()
            kind = new
            items.append([(bullet or number).group(1)])
        elif not line.strip():
            flush()
        elif items and line.startswith(" "):
            items[-1].append(line.strip())
        else:
            if items:
                flush()
            para.append(line.strip())
    if code is not None:
        raise SystemExit("guide_html.py: a code block is not closed")
    flush()
    return body


STYLE = """body{font-family:"Liberation Sans",Arial,sans-serif;max-width:48em;margin:2em auto;padding:0 1em;
line-height:1.45;color:#111;background:#fff}h1,h2{color:#000080}h2{border-bottom:1px solid #ccc;margin-top:2em}
code{background:#f3f3f3;padding:0 .2em}pre{background:#f3f3f3;padding:.6em;overflow-x:auto}
p.picture img{max-width:100%;border:1px solid #aaa}"""


def main():
    source, target = sys.argv[1], sys.argv[2]
    lang = sys.argv[3] if len(sys.argv) > 3 else "en"
    lines = open(source, encoding="utf-8").read().splitlines()
    body = convert(lines)
    title = re.sub(r"<[^>]+>", "", body[0]) if body and body[0].startswith("<h1") else "Partivo"
    page = (f'<!DOCTYPE html>\n<html lang="{lang}">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{title}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            + "\n".join(body) + "\n</body>\n</html>\n")
    with open(target, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()
