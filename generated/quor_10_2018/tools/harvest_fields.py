#!/usr/bin/env python3
"""Gathers what the description documents say about the fields of the field table, and checks
the table against it.

usage: harvest_fields.py harvest DOCS_DIR FIELDS.tsv OUT.tsv
       harvest_fields.py check FIELDS.tsv STATEMENTS.tsv

harvest reads every *.md of DOCS_DIR and writes one row per (field, statement):
  field     the 7-digit id of a field of the table
  column    kind | params | true_value | rows | section | form | label | line
  value     kind: a kind code 0..8, or a use: number-read, date-read, range-read;
            params: a date format ("dd.MM.yyyy"), a predefined type ("type=IDNr"),
              a text the field must accept ("accepts=1"), or an example value;
            true_value: the yes text; rows: a row count; section: the end of the field's
            container path ("Unterschrift/Mitwirkung_Steuererklaerung"); form: a form id;
            label: the print text; line: the form line ("0" for none)
  strength  stated (a field table, a format statement or plain words fix it),
            use (a rule's use constrains it: kind must allow the reading, rows are a minimum),
            example (a value a description shows; the field's format must accept it),
            overruled (a stated value that a more particular statement of WINS replaces)
  source    DD:LINE, DD the two-digit document number (00 the overview)
Documents are numbered by the digits of their file name; a name without digits is 00.

check needs no documents: it prints "<file>:<line>: <reason>" for every row of the table that
contradicts a stated or use statement, every row whose `derived` still names a column that a
stated statement fixes, every example value the row's format refuses, and every count of the
table that exceeds the data kind's own count; exit status 1 when there is one.
"""
import collections
import glob
import json
import os
import re
import sys

COLUMNS = ['field', 'column', 'value', 'strength', 'source']
ID = re.compile(r'(?<![\d.,])(\d{7})(?![\d])')
RANGE = re.compile(r'(?<![\d.,])(\d{7})`?"?\s*(?:to|bis|–|\.\.)\s*`?"?(\d{7})(?![\d])')
KIND_NAMES = {'number': 0, 'text': 1, 'date': 2, 'date range': 3, 'yes': 4, 'yes/no': 5,
              'predefined type': 6, 'enumeration': 7, 'open enumeration': 8}

# ---------------------------------------------------------------------------------------------
# The field table


def read_fields(path):
    """id -> row dict (with 'line', the row's line number) of the field table."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    columns = lines[0].lstrip('# ').split('\t')
    rows = {}
    for n, line in enumerate(lines[1:], start=2):
        if line:
            r = dict(zip(columns, line.split('\t')))
            r['line'] = n
            r['params_obj'] = json.loads(r['format_params'])
            r['derived_set'] = set(filter(None, r['derived'].split(',')))
            rows[r['unique_name']] = r
    return rows


def read_containers(fields_path):
    path = os.path.join(os.path.dirname(os.path.abspath(fields_path)), 'containers.tsv')
    with open(path, encoding='utf-8') as f:
        return [line.split('\t')[0] for line in f.read().split('\n')[1:] if line]


def section_of(row):
    return row['path'].rsplit('/', 1)[0]


# ---------------------------------------------------------------------------------------------
# Harvest: reading the documents


class Harvest:
    def __init__(self, fields, containers):
        self.fields = fields
        self.containers = containers
        self.out = []
        self.seen = set()

    def add(self, field, column, value, strength, source):
        if field not in self.fields and (column, value) != ('form', 'none'):
            return
        key = (field, column, value, strength, source)
        if key not in self.seen:
            self.seen.add(key)
            self.out.append(key)

    def label(self, field, text, source):
        """A label is the system's own text; one that ends in "(1 = Ja)" names a box whose value is
        "1", one that ends in "(1 = Ja, 2 = Nein)" a yes/no answer."""
        self.add(field, 'label', text, 'stated', source)
        if re.search(r'\(1 = [Jj]a\)$', text):
            self.add(field, 'kind', '4', 'stated', source)
            self.add(field, 'true_value', '1', 'stated', source)
        elif re.search(r'\(1 = Ja, 2 = Nein\)$', text):
            self.add(field, 'kind', '5', 'stated', source)
            self.add(field, 'true_value', '1', 'stated', source)

    def labels_in(self, ids, cell):
        """(id, label) of what a label cell states of ids; "same label as X" takes X's stated label."""
        got = labels_of(cell, len(ids))
        if got and got[0] == 'as':
            known = [r[2] for r in self.out if r[0] == got[1] and r[1] == 'label' and r[3] == 'stated']
            got = [known[0]] * len(ids) if known else None
        return [(i, label) for i, label in zip(ids, got or []) if label]

    def ids(self, text):
        """The ids of table fields a text names, ranges "A to B" of one form expanded."""
        found = []
        for a, b in RANGE.findall(text):
            fa, fb = self.fields.get(a), self.fields.get(b)
            if fa and fb and fa['path'].split('/')[1] == fb['path'].split('/')[1] and a < b:
                # within the section of both ends, or else within their form
                where = section_of(fa) if section_of(fa) == section_of(fb) else '/' + fa['path'].split('/')[1]
                found += sorted(i for i, r in self.fields.items()
                                if a <= i <= b and (section_of(r) + '/').startswith(where + '/'))
        found += [i for i in ID.findall(text) if i in self.fields]
        return list(dict.fromkeys(found))

    def section_value(self, text):
        """A section as a description writes it, normalised to a container path suffix."""
        t = re.sub(r'[`"]', '', text).strip()
        t = re.sub(r'\s*/\s*', '/', re.sub(r'\s*,\s*', '/', t)).strip('/')
        if not t or ' ' in t:
            return None
        return t if any(c.endswith('/' + t) for c in self.containers) else None


def kind_of(cell):
    """(kind code, true value, params value) a kind cell states, or None."""
    c = cell.strip().lower().replace('`', '')
    if not c or c in ('error', 'hint') or c.startswith(('per row', 'current row', 'single', 'presence',
                                                        'rows ', '(1,', 'within', 'exact')):
        return None
    m = re.match(r'^(?:kind\s+)?([0-8])\b', c)
    code = int(m.group(1)) if m else None
    q = re.search(r'"([^"]+)"', cell)
    words = 8 if re.search(r'\bopen list\b', c) else None
    for name in sorted(KIND_NAMES, key=len, reverse=True) if words is None else []:
        if re.search(r'(?<![\w/])' + re.escape(name) + r'(?![\w/])', c):
            words = KIND_NAMES[name]
            break
    if words is None:
        if re.search(r'\b(tick box|box)\b', c):
            words = 4
        elif re.search(r'\bamount\b', c) or c == 'predefined':
            words = 0 if 'amount' in c else 6
        elif re.match(r'month\b', c) and q and q.group(1) == 'MM':   # "month, pattern "MM""
            words = 2
    if code is None and words is None:
        return None
    if code is not None and words is not None and code != words:
        return None
    kind = code if code is not None else words
    true = re.search(r'value "([^"]+)"', cell)
    param = None
    if kind in (2, 3) and q and re.fullmatch(r'[dMy.]+', q.group(1)):
        param = q.group(1)
    if kind == 6 and q:
        param = 'type=' + q.group(1)
    if kind == 6 and 'identification number' in c:
        param = 'type=IDNr'
    return kind, (true.group(1) if true and kind in (4, 5) else None), param


def holds_facts(cell):
    """What a column of what a field holds states besides the words: its kind at the end ("...; text",
    "..., an amount", "(amount)", "..., a date of the format "MM""), a label it is "labelled", the only
    value of a box. Answers (kind, params, label, true value), each None when not stated."""
    kinds = set(re.findall(r'(?:^|[;,(]\s*)(?:an? |one )?(text|amount|number|date range|date)'
                           r'(?=$|[);]| per row| "| of the format)', cell))
    kind = {'text': 1, 'amount': 0, 'number': 0, 'date': 2, 'date range': 3}[kinds.pop()] \
        if len(kinds) == 1 else None
    fmt = re.search(r'\bformat "([dMy.]+)"', cell)
    if fmt:
        kind = kind if kind in (2, 3) else 2
    label = re.search(r'\b(?:labelled|the statement) "([^"]*)"', cell)
    only = re.search(r'\bits only value is "([^"]*)"', cell)
    return (kind, fmt.group(1) if fmt else None, label.group(1) if label else None,
            only.group(1) if only else None)


HEADER_ROLES = [
    ('use', {'read as', 'read by the rules as', 'how the rules read it'}),
    ('kind', {'format', 'kind', 'format kind', 'kind of value', 'kind and parameters', 'value'}),
    ('rows', {'rows', 'max rows', 'multi-row maximum'}),
    ('line', {'line', 'form line'}),
    ('section', {'section', 'subsection', 'group', 'form and section', 'form / section', 'form, section',
                 'section of "so"', 'section (path)'}),
    ('form', {'form'}),
    ('label', {'label', 'label in the metadata', 'label in the field metadata', 'print text'}),
    ('path', {'path'}),
    ('holds', {'holds', 'what it holds', 'what the field holds', 'what they hold', 'meaning', 'meaning here',
               'what it holds (as the messages name it)', 'what the count holds'}),
]


def header_role(cell):
    c = cell.strip().lower().replace('`', '')
    for role, names in HEADER_ROLES:
        if c in names:
            return role
    if re.fullmatch(r'(?:\w+ )?(?:form )?lines?(?: \([^()]*\))?', c):   # "lines", "V lines", "form line (A / B)"
        return 'line'
    return None


LINE = r'\d+[a-z]?'


def line_values(cell, n):
    """The form lines a line cell gives the n ids of its column, in their order, or None: "12", "8a",
    "none", "50, 51, 52" (one per id), "87, first field", "85 (section "X")", "89 receipts"."""
    c = cell.strip().strip('"`')
    if c.lower() in ('none', '–', '-'):
        return ['0'] * n
    if re.fullmatch(LINE, c):
        return [c] * n
    if re.fullmatch(LINE + r'(?:, ' + LINE + r')*,? and ' + LINE + r'|' + LINE + r'(?:, ' + LINE + r')+', c):
        values = re.findall(LINE, c)
        return values if len(values) == n else None
    m = re.fullmatch(r'(' + LINE + r')(?:,? (?:first|second|third|fourth) field|'
                     r' \((?:sub)?section [`"][^`"]+[`"]\)|,? [a-z][a-z ,-]*)', c)
    return [m.group(1)] * n if m else None


# A cell that says which section its row's fields stand in: "... (section "X")", "section `X`: ...",
# "(group "X")", "form "ESt1A", section "X": ...", "(person A, section "X")", "(same section)". A
# section named after "of", "in", "into" ... is another place than the fields'.
CELL_SECTION = re.compile(r'(?:^|\(|, |; )(?:form [`"]\w+[`"], )?(?:sub)?(?:section|group) [`"]/?([^`"]+?)/?[`"]'
                          r'(?=[),:;]|$| whose)')
CELL_SAME = re.compile(r'(?:^|\()same (?:section|group)(?:\)|$)')


def cell_sections(h, cell):
    """The sections a cell states of its row's fields ('same' for "same section"), or []."""
    if CELL_SAME.search(cell):
        return ['same']
    found = [h.section_value(m.group(1)) for m in CELL_SECTION.finditer(cell)
             if not re.search(r'\b(?:of|in|into|from|to|the|its|whose|than)\s*\(?$', cell[:m.start() + 1])]
    return list(dict.fromkeys(v for v in found if v))


def is_id_cell(text):
    rest = re.sub(r'\d{7}|\bto\b|\band\b|\bbis\b|\(\d+\)|[`"\s,;/().–-]|\b(?:person|A|B|EM|EF)\b', '', text)
    return bool(ID.search(text)) and rest == ''


# What a table cell may say of an id besides naming it: "(section `X`)", "(path "/F/S/0100001")",
# ", instance 2", its label "X" or ("X") where the column's head names a label, a remark in parentheses.
DECORATION = r'(?:\s*\((?:[^()]|\([^()]*\))*\)|\s+"[^"]*"|, instance \d+)'
ID_GROUP = re.compile(r'[`"]?\d{7}[`"]?(?:\s*(?:to|bis|–)\s*[`"]?\d{7}[`"]?)?((?:' + DECORATION + r')*)')


def id_groups(text):
    """[(ids text, decorations)] of a cell that names ids, each perhaps with what it says of them; None
    for a cell that says more (a condition, a sentence)."""
    if is_id_cell(text):
        return [(text, '')]
    groups = []

    def cut(m):
        groups.append((m.group(0)[:len(m.group(0)) - len(m.group(1))], m.group(1)))
        return ' '
    rest = ID_GROUP.sub(cut, text)
    return groups if groups and re.fullmatch(r'[\s,;/]*(?:(?:and|or)[\s,;/]*)*', rest) else None


# A label cell that is English words, not the system's text: "the person has no legal claim ..."
ENGLISH = re.compile(r'(?:^| )(?:the|of|is|are|and|with|which|that|a|an|first|second|third|same|as|per|for)(?= |$)')


def labels_of(cell, n):
    """The labels a label cell gives n ids in their order ([label or None per id]), or ('as', id) for
    "same label as "0105402"" / "as `0901201`"; None when it states none. A quoted label may be
    followed by a remark in parentheses; "..., for the first: "X"" labels the first id only; "A", "B",
    "C" label n = 3 ids in order; an unquoted cell is a label unless it reads as English."""
    c = cell.strip()
    m = re.fullmatch(r'(?:same label )?as [`"]?(\d{7})[`"]?', c)
    if m:
        return 'as', m.group(1)
    m = re.fullmatch(r'"(.*)"(?: \((?:[^()"]|\([^()]*\))*\)|, rows \d+ to \d+)?', c) or \
        re.fullmatch(r'"([^"]*)" \(.*\)', c)
    if m and not re.search(r'", |" (?:to|and|bis|/) "', m.group(0)[:len(m.group(1)) + 2]):
        return [m.group(1)] * n
    quoted = re.findall(r'"([^"]*)"', c)
    if n > 1 and len(quoted) == n and re.fullmatch(r'"[^"]*"(?:, "[^"]*")+', c):
        return quoted
    if n > 1 and len(quoted) == 2 and re.fullmatch(r'"[^"]*" to "[^"]*"(?: \([^()"]*\))?', c):
        # "Name (1. Person)" to "Name (5. Person)": the ends differ in one number that counts the ids
        a, b = (re.split(r'(\d+)', q) for q in quoted)
        diff = [k for k in range(1, len(a), 2) if len(a) == len(b) and a[k] != b[k]]
        if len(diff) == 1 and [x for k, x in enumerate(a) if k != diff[0]] == [x for k, x in enumerate(b) if k != diff[0]] \
                and int(b[diff[0]]) - int(a[diff[0]]) == n - 1:
            k = diff[0]
            return [''.join(a[:k]) + str(int(a[k]) + m) + ''.join(a[k + 1:]) for m in range(n)]
        return [quoted[0]] + [None] * (n - 2) + [quoted[1]]
    m = re.fullmatch(r'[^"]*; for the first: "([^"]*)"', c)
    if m:
        return [m.group(1)] + [None] * (n - 1)
    m = re.fullmatch(r'[^"]*: "([^"]*)"', c)
    if m:
        return [m.group(1)] * n
    if c and '"' not in c and not ENGLISH.search(REMARK.sub('', c)) and c.lower() not in ('same', '-', '–'):
        return [REMARK.sub('', c)] * n
    return None


def cells_of(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def tables(lines):
    """(header line index, header cells, [(line index, cells)]) of every table of a document."""
    i = 0
    while i < len(lines):
        if lines[i].startswith('|') and i + 1 < len(lines) and re.match(r'^\|[-| :]+\|$', lines[i + 1]):
            rows, j = [], i + 2
            while j < len(lines) and lines[j].startswith('|'):
                rows.append((j, cells_of(lines[j])))
                j += 1
            yield i, cells_of(lines[i]), rows
            i = j
        else:
            i += 1


def split_quoted(cell, n):
    """A cell of n quoted texts joined by " / ", one per id column ("A" / "B"), as n cells; None when it
    is not one. A quoted text may itself hold " / "."""
    parts = re.split(r'(?<=")\s+/\s+(?=")', cell.strip())
    return parts if n > 1 and len(parts) == n and all(re.fullmatch(r'"[^"]*(?:"[^"]*")*[^"]*"', x) for x in parts) \
        else None


def harvest_tables(h, lines, src):
    for hi, header, rows in tables(lines):
        roles = [header_role(c) for c in header]
        rule_table = bool(header) and header[0].lower() == 'rule'
        if rule_table:
            # a rule table's (sub)section is the rule's own, not its fields'
            roles = [None if r == 'section' else r for r in roles]
        # a table whose columns stand for a rule's symbols (R, A, B) relates fields of several lines
        symbol_table = any(symbols_of(c) for c in header)
        section = None
        named = None   # the section a cell named last, for "(same section)"
        own = set()
        before = len(h.out)
        for li, cells in rows:
            where = src(li)
            if not ID.search(' '.join(cells)):
                m = re.match(r'^Section\s+(\S+)', cells[0]) if cells else None
                if m and any(roles):
                    section = h.section_value(m.group(1))
                continue
            groups = {k: id_groups(c) for k, c in enumerate(cells)}
            id_cols = [k for k, g in groups.items() if g]
            own_rows = set()   # ids whose cell gives their rows: `0120106` (1 row)
            for k in id_cols:
                head = re.fullmatch(r'"([^"]+)"', header[k]) if k < len(header) else None
                if head:   # a column headed by a quoted text: the label of its ids
                    for text, _ in groups[k]:
                        for i in h.ids(text):
                            h.label(i, head.group(1), where)
                own_rows |= harvest_decorations(h, groups[k], k < len(header) and 'label' in header[k].lower(),
                                                where)
            cell_ids = {k: [i for text, _ in groups[k] for i in h.ids(text)] for k in id_cols}
            ids = [i for k in id_cols for i in cell_ids[k]]

            def per_column(text):
                if len(id_cols) > 1 and text.count(' / ') == len(id_cols) - 1:
                    return dict(zip(id_cols, text.split(' / ')))
                return None
            for k, cell in enumerate(cells):
                m = re.search(r'\((?:form )?line (' + LINE + r')\)$', cell)
                if m and k not in id_cols and (k >= len(roles) or roles[k] in (None, 'holds')) and not rule_table:
                    for i in ids:
                        h.add(i, 'line', m.group(1), 'stated', where)
            if not rule_table:
                stated = [v for k, cell in enumerate(cells) if k not in id_cols and
                          (k >= len(roles) or roles[k] not in ('section', 'path')) for v in cell_sections(h, cell)]
                stated = [named if v == 'same' else v for v in stated]
                if len(set(filter(None, stated))) == 1:
                    named = stated[0]
                    for i in ids:
                        h.add(i, 'section', named, 'stated', where)
            for k, cell in enumerate(cells[:len(roles)]):
                role = roles[k]
                if role in ('kind', 'use'):
                    got = kind_of(cell)
                    if got and role == 'use':
                        use = {0: 'number-read', 2: 'date-read', 3: 'range-read'}.get(got[0])
                        for i in ids:
                            if use:
                                h.add(i, 'kind', use, 'use', where)
                    elif got:
                        kind, true, param = got
                        for i in ids:
                            h.add(i, 'kind', str(kind), 'stated', where)
                            if true:
                                h.add(i, 'true_value', true, 'stated', where)
                            if param:
                                h.add(i, 'params', param, 'stated', where)
                elif role == 'holds' and k not in id_cols:
                    kind, param, label, true = holds_facts(cell)
                    for i in ids:
                        if kind is not None or true is not None:
                            h.add(i, 'kind', str(kind if true is None else 4), 'stated', where)
                        if param:
                            h.add(i, 'params', param, 'stated', where)
                        if label is not None:
                            h.label(i, label, where)
                        if true is not None:
                            h.add(i, 'true_value', true, 'stated', where)
                elif role == 'rows' and re.fullmatch(r'\d+', cell):
                    for i in set(ids) - own_rows:
                        h.add(i, 'rows', cell, 'stated', where)
                elif role == 'rows' and re.fullmatch(r'\d+ \(`?\d{7}`?: \d+\)', cell):
                    # "12 (`0120109`: 2)": one field of the row has other rows than the rest
                    most, one, its = re.fullmatch(r'(\d+) \(`?(\d{7})`?: (\d+)\)', cell).groups()
                    for i in set(ids) - own_rows:
                        h.add(i, 'rows', its if i == one else most, 'stated', where)
                elif role == 'line' and k not in id_cols:
                    split = per_column(cell) or {c: cell for c in id_cols}
                    if symbol_table and len(id_cols) > 1 and not re.fullmatch(r'"?' + LINE + r'"?', cell):
                        split = {}   # "76, sum of receipts": the line of one of the row's fields
                    for c, value in split.items():
                        for i, line in zip(cell_ids[c], line_values(value, len(cell_ids[c])) or []):
                            h.add(i, 'line', line, 'stated', where)
                elif role == 'section':
                    if header[k].lower() == 'group' and cell == '':
                        pass
                    elif cell.lower() != 'same':
                        section = h.section_value(cell) if cell else None
                    if section:
                        for i in ids:
                            h.add(i, 'section', section, 'stated', where)
                elif role == 'path':
                    m = re.fullmatch(r'"(/[^"]+)/(\d{7})"', cell)
                    if m and h.section_value(m.group(1)):
                        h.add(m.group(2), 'section', m.group(1).lstrip('/'), 'stated', where)
                elif role == 'form':
                    form = re.sub(r'\s*\(.*\)$', '', cell).strip('`" ')
                    if any(c == '/' + form for c in h.containers):
                        for i in ids:
                            h.add(i, 'form', form, 'stated', where)
                elif role == 'label' and id_cols and k not in id_cols:
                    # a label beside the ids is theirs; a row of several id columns (one form line's
                    # amount, corrected amount and explanation) gives it to each
                    m = re.fullmatch(r'"([^"]*)" \(person B: "([^"]*)"\)', cell)
                    if len(id_cols) == 2 and m:
                        split = dict(zip(id_cols, ('"%s"' % label for label in m.groups())))
                    elif re.search(r'" / "', cell):
                        parts = split_quoted(cell, len(id_cols))
                        split = dict(zip(id_cols, parts)) if parts else per_column(cell) or {}
                    else:
                        split = {c: cell for c in id_cols}
                    for c, value in split.items():
                        for i, label in h.labels_in(cell_ids[c], value):
                            h.label(i, label, where)
            if section and 'section' not in roles:
                for i in ids:
                    h.add(i, 'section', section, 'stated', where)
        own = {(r[0], r[1]) for r in h.out[before:] if r[1] in ('section', 'form')}
        harvest_preface(h, lines, hi, rows, src, own, header)
        harvest_afterword(h, lines, rows, src)


# The line after a table that gives the form lines of its rows in their order: "In the order of the
# table the fields stand on form lines 5, 6, 43 and 50.", "They stand on lines 22, 23 and 94 of form "N"".
AFTERWORD_LINES = re.compile(r'\bstand on (?:form )?lines (' + LINE + r'(?:, ' + LINE + r')*,? and ' + LINE + r')\b')


def harvest_afterword(h, lines, rows, src):
    j = rows[-1][0] + 1 if rows else len(lines)
    while j < len(lines) and not lines[j].strip():
        j += 1
    row_ids = [ids for ids in ([i for c in cells if id_groups(c) for text, _ in id_groups(c) for i in h.ids(text)]
                               for li, cells in rows) if ids]
    m = re.search(r'^All fields(?: except (' + IDS + r'))? belong to (?:sub)?section [`"](\w+)[`"]', lines[j]) \
        if j < len(lines) else None
    if m and h.section_value(m.group(2)):
        for i in {i for ids in row_ids for i in ids} - set(h.ids(m.group(1) or '')):
            h.add(i, 'section', h.section_value(m.group(2)), 'stated', src(j))
    m = AFTERWORD_LINES.search(lines[j]) if j < len(lines) else None
    if not m:
        return
    values = re.findall(LINE, m.group(1))
    if len(values) == len(row_ids):
        for ids, value in zip(row_ids, values):
            for i in ids:
                h.add(i, 'line', value, 'stated', src(j))


# What the line before a table says of all its fields: "Fields of section "X" (one row each):",
# "All are numbers (format kind 0)", "all of form "V_Z" except 0100801". Ids that the line names are
# its exceptions and take none of it.
PREFACE_ROWS = [(r'\b(?:one row each|every field(?: except [^;]*)? has one row|(?:all|each) (?:with|have|has) one row|'
                 r'and have one row|(?:is a |are |each a )?single (?:values?|amount) \(one row\)|with one row|'
                 r'every field has 1 row)\b', '1'),
                (r'\((\d+) rows each\)|\bhave at most (\d+) rows\b', None)]
PREFACE_KINDS = [(r'\b(?:all are numbers|every field here is a number|the format kind number|each a single amount|'
                  r'and hold amounts)\b', '0'),
                 (r'\b(?:all text|all are text fields)\b', '1'),
                 (r'\ball are enumerations\b', '7')]


def preface_of(lines, hi):
    """The line before a table, or None when it is no sentence of its own (a list item, a heading)."""
    j = hi - 1
    while j >= 0 and not lines[j].strip():
        j -= 1
    if j < 0 or re.match(r'\s*(?:[-*|#]|\d+\.)\s', lines[j] + ' '):
        return None, None
    return j, lines[j]


def section_meant(h, lines, li, text):
    """The section "in this section" or "in the subsection above" of a line means: the first section the
    chapter names, or the last one named before the line."""
    start = max([k for k in range(li) if lines[k].startswith('# ')] or [0])
    named = [m for k in range(start, li) for m in re.findall(r'(?:\b|sub)section [`"]([^`"]+)[`"]', lines[k])
             if h.section_value(m)]
    if re.search(r'\bin this (?:sub)?section\b', text):
        return named[:1]
    if re.search(r'\bin the (?:sub)?section above\b', text):
        return named[-1:]
    return []


def harvest_preface(h, lines, hi, rows, src, own, header):
    """Statements of the line before a table on the ids of its rows; own: (id, column) pairs that the
    table itself states (a section or form column wins over the line's "unless another is named")."""
    j, text = preface_of(lines, hi)
    if text is None or not re.search(r'\b[Ff]ields?\b|^Section "|\ball on (?:form )?line \d', text):
        return
    where = src(j)
    harvest_column_labels(h, text, header, rows, where)
    # ids that a clause places elsewhere are the line's exceptions ("0100801 lies in ...")
    named = {i for c in re.split(r'(?<=[;.:])\s+', text)
             if re.search(r'\b(?:section|form|belongs?|lies|except|elsewhere|other)\b', c) for i in h.ids(c)}
    # "all in section "X" except "0100801", which lies in "Y""
    for i, place in re.findall(r'\bexcept [`"]?(\d{7})[`"]?, which lies in [`"]([^`"]+)[`"]', text):
        if h.section_value(place):
            h.add(i, 'section', h.section_value(place), 'stated', where)
    text = re.sub(r',? except [`"]?\d{7}[`"]?, which lies in [`"][^`"]+[`"]', '', text)
    # a clause that names an id speaks of it alone: "0100801 belongs to the main form "ESt1A""
    text = ' '.join(c for c in re.split(r'(?<=[;.:])\s+', text) if not ID.search(c))
    rows_meant = rows[:-1] if re.search(r'\ball but the last\b', text) else rows
    ids = [i for li, cells in rows_meant for k, c in enumerate(cells) if id_groups(c)
           for text_, _ in id_groups(c) for i in h.ids(text_) if i not in named]
    ids = list(dict.fromkeys(ids))
    facts = []
    sections = re.findall(r'\b(?:[Ss]ub)?[Ss]ection [`"]([^`"]+)[`"]', text) + section_meant(h, lines, j, text)
    paths = re.findall(r'\bpath "(/[^"]+?)/?" followed by the field id', text)
    if 'unless the meaning' in text:   # the table's words name the other sections
        sections = paths = []
    if len(set(sections)) == 1 and h.section_value(sections[0]):
        facts.append(('section', h.section_value(sections[0])))
    elif not sections and len(set(paths)) == 1 and h.section_value(paths[0]):
        facts.append(('section', paths[0].strip('/')))
    forms = re.findall(r'\bform [`"]([^`"]+)[`"]', text)
    if len(set(forms)) == 1 and not re.search(r'\b(?:unless|except|but|other)\b', text) and \
            any(c == '/' + forms[0] for c in h.containers):
        facts.append(('form', forms[0]))
    for pattern, value in PREFACE_ROWS:
        m = re.search(pattern, text, re.I)
        if m:
            facts.append(('rows', value or next(g for g in m.groups() if g)))
            break
    for pattern, value in PREFACE_KINDS:
        if re.search(pattern, text, re.I):
            facts.append(('kind', value))
            break
    m = re.search(r'\ball on (?:form )?line (' + LINE + r')\b', text) or \
        re.search(r'(?:^|[(,;] )form line (' + LINE + r')(?=[,;)])', text)
    if m:
        facts.append(('line', m.group(1)))
    for column, value in facts:
        for i in ids:
            if column in ('section', 'form') and ((i, 'section') in own or (i, 'form') in own):
                continue
            h.add(i, column, value, 'stated', where)


# "The CHF fields carry the label "Betrag in CHF"; the EUR fields carry "Betrag in EUR", except
# 0238102 "Betrag in EUR (Kennzahl 52.470)" and ...": a label for each id of the column whose head
# begins with the word, the exceptions their own.
COLUMN_LABEL = re.compile(r'\b[Tt]he (\S+) fields carry (?:the label )?"([^"]*)"((?:,? except (?:[^;."]|"[^"]*")*)?)')


def harvest_column_labels(h, text, header, rows, where):
    for word, label, exceptions in COLUMN_LABEL.findall(text):
        own = dict(re.findall(r'(\d{7}) "([^"]*)"', exceptions))
        columns = [k for k, c in enumerate(header) if c.lower().startswith(word.lower() + ' ')]
        for li, cells in rows:
            for k in columns:
                for text_, _ in (id_groups(cells[k]) or []) if k < len(cells) else []:
                    for i in h.ids(text_):
                        h.label(i, own.get(i, label), where)


def harvest_decorations(h, groups, label_column, where):
    """What an id cell says of its ids: a section, path or row count in parentheses, a label where the
    column's head names one. Answers the ids whose rows it gives."""
    own_rows = set()
    for text, decorations in groups:
        ids = h.ids(text)
        m = re.search(r'\(section [`"]([^`"]+)[`"]\)', decorations)
        if m and h.section_value(m.group(1)):
            for i in ids:
                h.add(i, 'section', m.group(1), 'stated', where)
        m = re.search(r'\(form "([^"]+)"\)', decorations)
        if m and any(c == '/' + m.group(1) for c in h.containers):
            for i in ids:
                h.add(i, 'form', m.group(1), 'stated', where)
        m = re.search(r'\(path "(/[^"]+)/(\d{7})"\)', decorations)
        if m and m.group(2) in ids and h.section_value(m.group(1)):
            h.add(m.group(2), 'section', m.group(1).lstrip('/'), 'stated', where)
        m = re.fullmatch(r'\s*\((\d+) rows?\)', decorations)
        if m:
            for i in ids:
                h.add(i, 'rows', m.group(1), 'stated', where)
                own_rows.add(i)
        m = re.fullmatch(r'\s+"([^"]*)"|\s*\("([^"]*)"\)', decorations)
        if label_column and m:
            for i in ids:
                h.label(i, m.group(1) if m.group(1) is not None else m.group(2), where)
    return own_rows


# A field written bare in arithmetic or a numeric comparison: 0903901[i,1] != sum(...), a - 0802008[i,1]
OPERATOR = r'(?:[-+*/]|!=|==|>=|<=|>|<)'
BARE_NUMBER_BEFORE = re.compile(r'(?<![\d/])(\d{7})\[[^\]]*\]\s+' + OPERATOR + r'\s+(?!"[^"\d])')
BARE_NUMBER_AFTER = re.compile(r'\s' + OPERATOR + r'\s+\(?\s*(\d{7})\[')
NUMBER_READS = r'num|getNumber|sum|getSumme|sumOfProducts|getSummeDerProdukte'
DATE_READS = r'date|getDate'
RANGE_READS = r'begin|end|getDatumBereichBeginn|getDatumBereichEnde'
TEXT_READS = r'text|str|getString'
SYMBOL = r'[A-Za-z][A-Za-z]?\d?'


def call_args(line, names):
    """(function name, argument text, position after the call) of every call of one of names."""
    for m in re.finditer(r'(?<![\w:])(' + names + r')\s*([({])', line):
        close = {'(': ')', '{': '}'}[m.group(2)]
        depth, j = 0, m.end() - 1
        while j < len(line):
            if line[j] in '({':
                depth += 1
            elif line[j] in ')}':
                depth -= 1
                if depth == 0:
                    break
            j += 1
        yield m.group(1), line[m.end():j], j + 1


def symbols_of(header_cell):
    """The symbols a table column stands for: "T (reported on)" -> T, "P1, …, Pk" -> P,
    "Period P" -> P; none for a column of words ("person A")."""
    text = re.sub(r'\([^)]*\)|\bin list order\b|[`…]|\.\.\.', ' ', header_cell)
    tokens = [t for t in re.split(r'[\s,;]+', text) if t]
    symbol = re.compile(r'([A-Z][a-z]?|[a-z])(?:\d+|k|n)?')
    if tokens and all(symbol.fullmatch(t) for t in tokens) and tokens[0] not in ('No', 'Or', 'In', 'Id'):
        return {symbol.fullmatch(t).group(1) for t in tokens}
    if len(tokens) == 2 and tokens[0] in ('Period', 'Amount') and symbol.fullmatch(tokens[1]):
        return {symbol.fullmatch(tokens[1]).group(1)}
    return set()


def harvest_uses(h, lines, src):
    """Rule uses of fields: number reads, date reads, range reads, text compares, rows reached.
    A use may name a field by a symbol that a table of the same chapter (top-level heading) binds
    to a column."""
    parts = [0] + [k for k, l in enumerate(lines) if l.startswith('# ')] + [len(lines)]
    for a, b in zip(parts, parts[1:]):
        binding = collections.defaultdict(list)   # symbol -> [(line index, ids)]
        for hi, header, rows in tables(lines[a:b]):
            for k, cell in enumerate(header):
                for s in symbols_of(cell):
                    for li, cells in rows:
                        if k < len(cells):
                            binding[s].append((a + li, h.ids(cells[k])))

        def targets(arg, li):
            found = [(li, i) for i in h.ids(arg)]
            for s in re.findall(r'(?<![\w"`])(' + SYMBOL + r')(?![\w"`(])', arg):
                base = re.sub(r'(\d+|k|n)$', '', s) if len(s) > 1 else s
                for bl, ids in binding.get(base, []):
                    found += [(bl, i) for i in ids]
            return found

        for li in range(a, b):
            line = lines[li]
            for i in BARE_NUMBER_BEFORE.findall(line) + BARE_NUMBER_AFTER.findall(line):
                h.add(i, 'kind', 'number-read', 'use', src(li))
            if not re.search(r'\b(?:' + '|'.join([NUMBER_READS, DATE_READS, RANGE_READS, TEXT_READS]) +
                             r')\s*[({]', line):
                continue
            for name, arg, end in call_args(line, NUMBER_READS):
                for bl, i in targets(arg, li):
                    h.add(i, 'kind', 'number-read', 'use', src(bl))
            for name, arg, end in call_args(line, DATE_READS):
                for bl, i in targets(arg, li):
                    h.add(i, 'kind', 'date-read', 'use', src(bl))
            for name, arg, end in call_args(line, RANGE_READS):
                if not re.match(r'\s*(?:\d{7}|[`"]\d{7}|' + SYMBOL + r'\b)', arg):
                    continue
                for bl, i in targets(arg, li):
                    h.add(i, 'kind', 'range-read', 'use', src(bl))
            for name, arg, end in call_args(line, r'year|getYear'):
                for inner, iarg, _ in call_args(arg, DATE_READS + '|' + RANGE_READS):
                    for bl, i in targets(iarg, li):
                        h.add(i, 'params', 'dd.MM.yyyy', 'use', src(bl))
            for name, arg, end in call_args(line, TEXT_READS):
                m = re.match(r'\s*(?:==|!=)\s*"([^"]*)"', line[end:])
                if m:
                    for bl, i in targets(arg, li):
                        h.add(i, 'params', 'accepts=' + m.group(1), 'use', src(bl))
            for name, arg, end in call_args(line, r'compareString'):
                m = re.match(r'\s*\d[^,]*,\s*`?(?:getString|text|str)`?\s*\((.*)\)\s*,\s*"([^"]*)"\s*$', arg)
                if m:
                    for bl, i in targets(m.group(1), li):
                        h.add(i, 'params', 'accepts=' + m.group(2), 'use', src(bl))
        for li in range(a, b):
            if src(li) in NOTATION_EXAMPLES:
                continue
            for i, last in ROW_REFERENCE.findall(lines[li]) + ROW_WORDS.findall(lines[li]):
                h.add(i, 'rows', last, 'use', src(li))
            for last, i in ROW_WORDS_BEFORE.findall(lines[li]):
                h.add(i, 'rows', last, 'use', src(li))


# Rows a rule reaches: F[i,1..99], "F"[1..50], F@(i,1..99), F(1,1..10), F[i,3];
# "F" (label) over rows 1 to 50; rows 1 to 20 of "F".
ROW_REFERENCE = re.compile(r'(?<!/)(\d{7})`?"?(?:\[(?:[^\],]*,\s*)?|@?\((?:i|\d+),\s*)(?:\d+\.\.)?(\d+)[\])]')
ROW_WORDS = re.compile(r'(\d{7})[`"]?(?: \([^()]*(?:\([^()]*\)[^()]*)*\))?,? (?:over |in |\()?rows 1 (?:to|\.\.) ?(\d+)')
ROW_WORDS_BEFORE = re.compile(r'rows 1 to (\d+) of [`"]?(\d{7})')


# Lines that explain a notation with a field as the example; they say nothing of the field.
NOTATION_EXAMPLES = {'12:210'}

LIST_ITEM = re.compile(r'^\s*- "(\d{7})" "((?:[^"]|"(?! \())*)" \((number|text|date|date range|yes|yes/no|'
                       r'enumeration|open enumeration|predefined type)(?:, (\d+) rows?)?(?:; line (\d+))?\)'
                       r'(?:: form line (\d+[a-z]?)\b)?')


LIST_ITEM_PLAIN = re.compile(r'^\s*- "(\d{7})" ([^"]*); (number|text|date|date range|yes|yes/no|enumeration|'
                             r'open enumeration|predefined type)(?:; (\d+) rows)?\.$')
# A remark of the description after a label, not part of it: "Vorname (of person B, ...)".
REMARK = re.compile(r' \((?:of|the|see|as|read) [^()]*(?:\([^()]*\)[^()]*)*\)$')
EXAMPLE = re.compile(r'(?<![\d.,])[`"]?(\d{7})[`"]?(?:\[[^\]]*\]|@\([^)]*\))? (?:=|holding|holds) '
                     r'("[^"]*"|[-−]?\d+(?:[.,]\d+)*\.?)(?![\d\w])')


# A field named in running text with its label and kind: 2608301 "Staatsangehörigkeit(en)" (text, 5 rows)
IN_TEXT = re.compile(r'(?<![\d.,])[`"]?(\d{7})[`"]? "((?:[^"]|"(?! \())*)" \((number|text|date|date range|yes|yes/no|'
                     r'enumeration|open enumeration|predefined type)(?:, (\d+) rows?)?\)')
HAS_LABEL = re.compile(r'(?<![\d.,])(\d{7}) has the label "([^"]*)"')
# - 1800501: Beginn der Rente (Rentenbeginn, Laufzeitbeginn), a date.
# - 0100801: main form "ESt1A", section "Allgemeine_Angaben", line 18, the first name of person B (text); ...
ID_ITEM = re.compile(r'^- (\d{7}): (.*)$')
ID_ITEM_KIND = re.compile(r'^[^;]*?(?:, an? (text|date|amount)(?: code)?(?=[.;]|$)|\((text|amount)\)(?=;))')
# - "Steuerfreie_Arbeitgeberzuschuesse": 2003705 / 2003706 (line 37), ...
SECTION_ITEM = re.compile(r'^\s*- "(\w+)": (.*)$')
ID_LINE = re.compile(r'(?<![\d.,])(\d{7})(?: / (\d{7}))? \(line (\d+)\b')


# Form lines and labels in running text:
#   0221301 (other tax-free receipts, line 13)      0120901 (form line 45, ..., label "X")
#   `0910602` and `0910701` stand on form line 102   line 104 (`0910405` to `0910408`), 105 (...)
#   "Tierart:" (0907003)                              line 23 "X" (2942301) and "Y" (2942302)
# A section name in quotes beside ids is their section: "Besondere_Lohnbestandteile" (2607801).
IDS = r'[`"]?\d{7}[`"]?(?:(?:,? (?:and|or|to)|,|–) [`"]?\d{7}[`"]?)*'
AT = r'(?<![\d.,_])'
ID_PAREN = re.compile(AT + r'[`"]?(\d{7})[`"]? \(([^()]*(?:\([^()]*\)[^()]*)*)\)')
PAREN_LINE = re.compile(r'(?:^|, )(?:form |paper-form )?line (' + LINE + r')(?=,|$)')
PAREN_LABEL = re.compile(r'(?:^|, )label "([^"]*)"(?=,|$)')
ON_LINE = re.compile(AT + r'(' + IDS + r') (?:stands? |lies? |is |are )?on (?:form |paper-form )?line (' + LINE +
                     r')\b(?! of)')
LINE_IDS = re.compile(r'\b(?:(?:form )?line|lines are) (' + LINE + r') \((' + IDS + r')(?: only)?(?:, [^()]*)?\)'
                      r'((?:(?:,| and|, and) ' + LINE + r' \(' + IDS + r'\))*)')
MORE_LINE_IDS = re.compile(r'(' + LINE + r') \((' + IDS + r')\)')
BELONGS = re.compile(AT + r'(?<!except )(?<!except `)(' + IDS + r')(?: belongs? to |, )(?:the )?(?:sub)?section '
                     r'[`"](\w+)[`"](?=[);.,]|$)')
QUOTED_IDS = re.compile(r'"([^"]+)" \((' + IDS + r')\)')


FORM_LINES = re.compile(r'\bForm lines: ([^.]*)')
FORM_LINES_ITEM = re.compile(r'(' + IDS + r') line (' + LINE + r')$')


def harvest_lines_in_text(h, line, where):
    """Form lines, labels and sections that a line of running text states beside ids."""
    if line.startswith('|'):
        # in a table only what a cell of words says: entered beside "Tierart:" (0907003)
        line = ' | '.join(c for c in cells_of(line) if not id_groups(c))
        for text, ids in QUOTED_IDS.findall(line):
            if not re.fullmatch(r'\w+', text):
                for i in h.ids(ids):
                    h.label(i, text, where)
        return
    for i, inner in ID_PAREN.findall(line):
        m = PAREN_LINE.search(inner)
        if m:
            h.add(i, 'line', m.group(1), 'stated', where)
        m = PAREN_LABEL.search(inner)
        if m:
            h.label(i, m.group(1), where)
    for a, b, ids in re.findall(r'\blines (\d+) to (\d+)[^:;.]*: (' + IDS + r')(?=[;.]|$)', line):
        ids = h.ids(ids)
        if len(ids) == int(b) - int(a) + 1 > 1:   # the totals of lines 48 to 52: five ids in order
            for n, i in enumerate(ids, start=int(a)):
                h.add(i, 'line', str(n), 'stated', where)
    for listed in FORM_LINES.findall(line):
        for item in re.split(r', (?=[`"]?\d{7})', listed):
            m = FORM_LINES_ITEM.match(item.strip())
            for i in h.ids(m.group(1)) if m else []:
                h.add(i, 'line', m.group(2), 'stated', where)
    for ids, section in BELONGS.findall(line):
        if h.section_value(section):
            for i in h.ids(ids):
                h.add(i, 'section', h.section_value(section), 'stated', where)
    for ids, n in ON_LINE.findall(line):
        for i in h.ids(ids):
            h.add(i, 'line', n, 'stated', where)
    for m in LINE_IDS.finditer(line):
        for n, ids in [(m.group(1), m.group(2))] + MORE_LINE_IDS.findall(m.group(3)):
            for i in h.ids(ids):
                h.add(i, 'line', n, 'stated', where)
    for clause in re.split(r';\s+', line):
        n = re.match(r'(?:[^":;]*:)?\s*(?:form )?line (' + LINE + r') "', clause)
        for text, ids in QUOTED_IDS.findall(clause):
            section = h.section_value(text) if re.fullmatch(r'\w+', text) else None
            for i in h.ids(ids):
                if section:
                    h.add(i, 'section', section, 'stated', where)
                elif not re.fullmatch(r'\w+', text):
                    h.label(i, text, where)
                    if n:
                        h.add(i, 'line', n.group(1), 'stated', where)


def harvest_prose(h, lines, src):
    """Statements in running text and in lists that lead with an id or a section."""
    for li, line in enumerate(lines):
        where = src(li)
        harvest_lines_in_text(h, line, where)
        for i, label, kind, rows in IN_TEXT.findall(line):
            h.label(i, label, where)
            h.add(i, 'kind', str(KIND_NAMES[kind]), 'stated', where)
            if rows:
                h.add(i, 'rows', rows, 'stated', where)
        for i, label in HAS_LABEL.findall(line):
            h.label(i, label, where)
        m = ID_ITEM.match(line)
        if m:
            i, text = m.groups()
            k = ID_ITEM_KIND.match(text)
            # - 1800101: Rentenart, the pension type ...: the German caption before the description
            c = re.match(r'([A-ZÄÖÜ][^,;()]*?)(?: \([^()]*\))?, (?:the|its|an?) ', text)
            if c and not ENGLISH.search(c.group(1)):
                h.label(i, c.group(1), where)
            if k:
                h.add(i, 'kind', {'text': '1', 'date': '2', 'amount': '0'}[k.group(1) or k.group(2)], 'stated', where)
            f = re.match(r'(?:main |child )?form "(\w+)", section "(\w+)", line (\d+),', text)
            if f and h.section_value(f.group(1) + '/' + f.group(2)):
                h.add(i, 'section', f.group(1) + '/' + f.group(2), 'stated', where)
                h.add(i, 'line', f.group(3), 'stated', where)
        m = SECTION_ITEM.match(line)
        if m and h.section_value(m.group(1)):
            for i in h.ids(m.group(2)):
                h.add(i, 'section', m.group(1), 'stated', where)
            for a, b, n in ID_LINE.findall(m.group(2)):
                for i in filter(None, (a, b)):
                    h.add(i, 'line', n, 'stated', where)
            if ID_LINE.search(m.group(2)):
                # after "2000402 (line 4)" the list goes on "2000502 (5), 2000602 (6)"
                for i, n in re.findall(r'(?<![\d.,])(\d{7}) \((\d+)\)', m.group(2)):
                    h.add(i, 'line', n, 'stated', where)


# A label given to a form line without ids: "line 22 "X"", "line 25 "Y" (all four columns)". It goes to
# the fields that the chapter's own statements put on that line, when there are as many as it says.
LINE_LABEL = re.compile(r'(?:^|; |: )line (' + LINE + r') "([^"]+)"(?: \(all (two|three|four|five) columns\))?(?=[;.]|$)')
COUNT_WORDS = {None: 1, 'two': 2, 'three': 3, 'four': 4, 'five': 5}


def harvest_line_labels(h, lines, src):
    parts = [0] + [k for k, l in enumerate(lines) if l.startswith('# ')] + [len(lines)]
    for a, b in zip(parts, parts[1:]):
        chapter = {src(k) for k in range(a, b)}
        for li in range(a, b):
            for n, label, count in LINE_LABEL.findall(lines[li]):
                on_line = sorted({r[0] for r in h.out if r[1] == 'line' and r[2] == n and r[3] == 'stated'
                                  and r[4] in chapter})
                if len(on_line) == COUNT_WORDS[count or None]:
                    for i in on_line:
                        h.label(i, label, src(li))


# A line that ends in ":" and names a section is the section of the ids that lead the list items below
# it: 'Section Angaben_zum_Arbeitgeber:', 'Persons (section "Allgemeine_Angaben", ...), all text:'.
LIST_HEAD_SECTION = re.compile(r'\b(?:[Ss]ub)?[Ss]ection [`"]?(\w+)[`"]?(?:, subsection [`"]?(\w+)[`"]?)?')
ITEM_IDS = re.compile(r'^\s*- [`"]?(\d{7})[`"]?(?: / [`"]?(\d{7})[`"]?)?(?=[\s:,])')


def harvest_list_sections(h, lines, src):
    for li, line in enumerate(lines):
        if not line.rstrip().endswith(':') or line.lstrip().startswith(('-', '|', '#')):
            continue
        found = {'/'.join(filter(None, m)) for m in LIST_HEAD_SECTION.findall(line)}
        found = ({h.section_value(f) for f in found} | set(section_meant(h, lines, li, line))) - {None}
        if len(found) != 1 or re.search(r'\bby rule\b|\brules?\b.*\bsection\b', line):
            continue
        section = found.pop()
        j = li + 1
        while j < len(lines) and not lines[j].strip():
            j += 1
        while j < len(lines) and lines[j].lstrip().startswith('- '):
            m = ITEM_IDS.match(lines[j])
            own = {h.section_value(x) for x in re.findall(r'\bsection [`"](\w+)[`"]', lines[j])}
            if m and not re.search(r'\bform [`"]', lines[j]) and len(own) <= 1 and None not in own:
                # an item that names its own section says otherwise
                value, where = (own.pop(), src(j)) if own else (section, src(li))
                for i in filter(None, m.groups()):
                    h.add(i, 'section', value, 'stated', where)
            j += 1


def harvest_list_items(h, lines, src):
    """Lists that name a field with its label and kind: - "0227001" "Betrag in CHF" (number, 1 row),
    - "0111601" Art der Belastungen; text; 50 rows."""
    for li, line in enumerate(lines):
        m = LIST_ITEM_PLAIN.match(line)
        if m:
            i, label, kind, rows = m.groups()
            h.add(i, 'kind', str(KIND_NAMES[kind]), 'stated', src(li))
            label = REMARK.sub('', label.strip())
            if label:
                h.label(i, label, src(li))
            if rows:
                h.add(i, 'rows', rows, 'stated', src(li))
        m = LIST_ITEM.match(line)
        if m:
            i, label, kind, rows, fline, after = m.groups()
            fline = fline or after
            h.add(i, 'kind', str(KIND_NAMES[kind]), 'stated', src(li))
            h.label(i, label, src(li))
            if rows:
                h.add(i, 'rows', rows, 'stated', src(li))
            if fline:
                h.add(i, 'line', fline, 'stated', src(li))


# What lines of prose say of fields, where no table or notation carries it: (source, fields,
# column, value). The harvest warns when a source line no longer names its fields.
# A statement of WINS overrules every other stated value of its field and column: a table that
# gives the twins of two forms one label column gives person A's labels (its heading says so).
WINS = [
    ('11:1059', ['2700701'], 'label', 'Es bestand neben dem Wohnsitz im Inland kein Wohnsitz im Ausland'),
    ('11:1059', ['2700702'], 'label', 'Es bestand neben dem Wohnsitz im Inland ein Wohnsitz im Ausland'),
    ('11:1059', ['2702002'], 'label', 'Es sind keine Angaben zu den Aufenthaltstagen erforderlich (zum Beispiel bei '
                                      'Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender '
                                      'Sonderregelung im DBA)'),
    ('11:1059', ['2703801'], 'label', 'Zwischensumme: '),
]
IN_WORDS = [
    # enrichments: the tele-number (three letters or digits), the return-transmission texts
    ('02:4273', ['0100070'], 'kind', '1'),
    ('02:4274', ['0100071'], 'kind', '1'),
    ('02:4275', ['0100072'], 'kind', '1'),
    ('02:4276', ['0100073'], 'kind', '1'),
    ('02:4277', ['0100074'], 'kind', '1'),
    ('02:4278', ['0100075'], 'kind', '1'),
    ('02:4279', ['0100076'], 'kind', '5'),
    ('02:4279', ['0100076'], 'true_value', '1'),
    # the converted tax number and the text "siehe Seite 2 ff." that the enrichments write
    ('02:4265', ['0100005'], 'kind', '1'),
    ('02:4331', ['0100010'], 'kind', '1'),
    # the foreign-income marks, always "X"
    ('02:4287', ['0600000', '0600001', '0600002', '0600003'], 'kind', '4'),
    ('02:4287', ['0600000', '0600001', '0600002', '0600003'], 'true_value', 'X'),
    ('02:4288', ['0610000', '0610001', '0610002', '0610003'], 'kind', '4'),
    ('02:4288', ['0610000', '0610001', '0610002', '0610003'], 'true_value', 'X'),
    # the sections of the inheritance-tax reduction and the signature
    ('05:2129', ['0107802', '0109104', '0109105', '0109106', '0109107', '0109108'], 'section',
     'ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer'),
    ('05:2129', ['0110906'], 'section', 'ESt1A/Unterschrift'),
    ('05:2129', ['0102401'], 'section', 'ESt1A/Unterschrift/Mitwirkung_Steuererklaerung'),
    ('05:2129', ['0100013'], 'section', 'ESt1A/Allgemeine_Angaben'),
    # the date-range formatter: 21 characters, full dates
    ('06:903', ['0500703', '0501903', '0503903'], 'params', 'dd.MM.yyyy'),
    ('06:903', ['0500703', '0501903', '0503903'], 'kind', '3'),
    # the print preparation's adviser block: a yes field read as exactly "1", texts, a date
    ('06:977', ['0110906'], 'kind', '4'),
    ('06:1000', ['0110906'], 'true_value', '1'),
    ('06:977', ['0102401', '0102501', '0102601', '0102701', '0102702', '0102802', '0102810'], 'kind', '1'),
    ('06:977', ['0102401', '0102501', '0102601', '0102701', '0102702', '0102802', '0102810'], 'section',
     'ESt1A/Unterschrift/Mitwirkung_Steuererklaerung'),
    ('06:977', ['0102605'], 'kind', '2'),
    ('06:977', ['0102605'], 'section', 'ESt1A/Unterschrift'),
    ('06:977', ['0100076'], 'section', 'ESt1A/Allgemeine_Angaben'),
    # a field the print preparation asks for, which this data kind's metadata does not define
    ('06:977', ['0101800'], 'form', 'none'),
    # the names of both persons that the print preparation reads
    ('06:1225', ['0100201', '0100301', '0100901', '0100801'], 'kind', '1'),
    # the adviser's telephone: a text that may hold blanks
    ('06:971', ['0102801'], 'kind', '1'),
    # the other kinds of animals have three rows
    ('13:1879', ['0907003', '0907004'], 'rows', '3'),
    # texts in words: a year of digits, the start years of pensions, the designation of line 10
    ('08:1426', ['1803409'], 'kind', '1'),
    ('11:360', ['01256%02d' % n for n in range(1, 13)], 'kind', '1'),
    ('13:1370', ['0803901'], 'kind', '1'),
    # the religion of each month: an enumeration of section "Sonstige_Angaben_und_Antraege"
    ('04:1732', ['01004%02d' % n for n in range(10, 22)], 'kind', '7'),
    ('04:1732', ['01004%02d' % n for n in range(10, 22)], 'section', 'ESt1A/Sonstige_Angaben_und_Antraege'),
    # rows in words
    ('14:574', ['0906610', '0907402', '0908201'], 'rows', '3'),
    ('12:2096', ['0234201', '0234202'], 'rows', '99'),
    ('12:2096', ['0234701', '0234702'], 'rows', '30'),
    ('12:2096', ['0234203', '0234901'], 'rows', '1'),
    ('13:888', ['0801606', '0801607', '0801608'], 'rows', '2'),
    ('13:889', ['0801704', '0801705'], 'rows', '2'),
    ('13:890', ['0802007', '0802008', '0802009'], 'rows', '99'),
    ('13:891', ['0802104', '0802105'], 'rows', '99'),
    ('13:892', ['0802207', '0802208'], 'rows', '99'),
    ('10:935', ['0120103', '0120104'], 'rows', '12'),
    ('10:935', ['0120109'], 'rows', '2'),
    ('10:936', ['0120110', '0120111', '0120112'], 'rows', '12'),
    ('10:936', ['0120106'], 'rows', '1'),
    # the captions that a rule's message quotes for the fields it lists, in their order
    ('08:1363', ['1804601'], 'label', 'Leistungen wegen schädlicher Verwendung laut Nummer 12 der Leistungsmitteilung'),
    ('08:1363', ['1804705'], 'label', 'Beginn der Auszahlungsphase'),
    ('08:1363', ['1804801'], 'label', 'Zeitpunkt der Aufgabe der Selbstnutzung oder Reinvestitionsabsicht'),
    # the statements ("Aussage") whose amount a message asks for
    ('09:2015', ['0403401'], 'label', 'Abzugsbetrag wie Vorjahr'),
    ('09:2019', ['0403501'], 'label', 'Abzugsbetrag nach besonderer Berechnung'),
    # the data model's first line speaks of both its tables
    ('04:2087', ['0106301', '0106302'], 'section', 'ESt1A/Aussergewoehnliche_Belastungen'),
    ('04:2087', ['0106301', '0106302'], 'rows', '1'),
    # an empty multi-row cell of form N is a single field
    ('07:861', ['0206702'], 'rows', '1'),
    # sections in words
    ('11:867', ['2600501', '2600601'], 'section', 'N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit'),
    ('11:867', ['2604304', '2604401'], 'section', 'N_AUS_EM/Angaben_zum_Arbeitslohn'),
    ('11:867', ['2604901'], 'section', 'N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns'),
    ('11:867', ['2606101', '2606201', '2606301', '2606401'], 'section',
     'N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns'),
    ('11:867', ['2608101'], 'section', 'N_AUS_EM/Steuerfreier_Arbeitslohn_nach_DBA_in_Sonderfaellen'),
    ('14:1708', ['1505101'], 'section', 'WB/Weitere_Betriebsausgaben'),
]


def harvest_in_words(h, docs):
    for source, ids, column, value in IN_WORDS + WINS:
        dd, line = source.split(':')
        lines = docs.get(int(dd), [])
        text = ' '.join(lines[int(line) - 1:int(line) + 25])   # the line and the tables it introduces
        for i in ids:
            if not re.search(r'(?<!\d)' + i + r'(?!\d)', text) and i not in h.ids(text):
                sys.stderr.write('warning: %s no longer names %s\n' % (source, i))
            h.add(i, column, value, 'stated', source)


NAMED_AS = re.compile(r'\bthe (text|explanation|description|amount|sum|total|date|box) (\d{7})\b')
NAMED_KIND = {'text': '1', 'explanation': '1', 'description': '1', 'amount': '0', 'sum': '0', 'total': '0',
              'date': '2', 'box': '4'}


def harvest_named(h, lines, src):
    """Plain words that name what a field holds: "the text 0900711", "the amount 1805306"."""
    for li, line in enumerate(lines):
        for word, i in NAMED_AS.findall(line):
            h.add(i, 'kind', NAMED_KIND[word], 'stated', src(li))


def harvest_examples(h, lines, src):
    """Values that edge cases and examples give a field: 0506105 = 1000, "0109101" holding 03.15,
    0502401 = "1". A line that speaks of formal failures gives none."""
    for li, line in enumerate(lines):
        if re.search(r'formal|not evaluable|invalid|fails|failed|ungültig', line):
            continue
        for i, value in EXAMPLE.findall(line):
            value = value.strip('"').replace('−', '-').rstrip('.')
            if not ID.fullmatch(value):
                h.add(i, 'params', value, 'example', src(li))


def report_conflicts(rows):
    """Two stated statements of one field that cannot both hold, on standard error."""
    by = collections.defaultdict(list)
    for r in rows:
        if r[3] == 'stated' and r[1] in ('kind', 'rows', 'line', 'section', 'true_value', 'form'):
            by[(r[0], r[1])].append(r)
    nested = lambda a, b: '/' + a + '/' in '/' + b + '/' or '/' + b + '/' in '/' + a + '/'
    for (field, column), rs in sorted(by.items()):
        if any(a[2] != b[2] and not (column == 'section' and nested(a[2], b[2])) for a in rs for b in rs):
            sys.stderr.write('conflict: %s %s: %s\n' % (field, column, '; '.join('%s (%s)' % (r[2], r[4]) for r in rs)))


def doc_number(path):
    digits = re.findall(r'\d+', os.path.basename(path))
    return int(digits[-1]) if digits else 0


def harvest(docs_dir, fields_path, out_path):
    fields = read_fields(fields_path)
    h = Harvest(fields, read_containers(fields_path))
    docs = {}
    for path in sorted(glob.glob(os.path.join(docs_dir, '*.md')), key=doc_number):
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        dd = doc_number(path)
        docs[dd] = lines

        def src(li, dd=dd):
            return '%02d:%d' % (dd, li + 1)
        harvest_tables(h, lines, src)
        harvest_uses(h, lines, src)
        harvest_list_items(h, lines, src)
        harvest_prose(h, lines, src)
        harvest_examples(h, lines, src)
        harvest_named(h, lines, src)
        harvest_line_labels(h, lines, src)
        harvest_list_sections(h, lines, src)
    harvest_in_words(h, docs)
    wins = {(i, column): value for _, ids, column, value in WINS for i in ids}
    rows = sorted(((f, c, v, 'overruled' if st == 'stated' and wins.get((f, c), v) != v else st, where)
                   for f, c, v, st, where in h.out), key=lambda r: (r[0], r[1], r[4], r[2]))
    report_conflicts(rows)
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write('\t'.join(COLUMNS) + '\n')
        for r in rows:
            f.write('\t'.join(r) + '\n')
    return 0


# ---------------------------------------------------------------------------------------------
# Check: the table against the statements

def valid_date(text, fmt):
    """Whether text is a date of format fmt ("dd.MM.yyyy", "dd.MM.", "dd.MM", "MM"); year 2018
    completes a format without year. Answers (valid, year)."""
    pattern = re.escape(fmt).replace('dd', r'(?P<d>\d{2})').replace('MM', r'(?P<m>\d{2})') \
        .replace('yyyy', r'(?P<y>\d{4})')
    m = re.fullmatch(pattern, text)
    if not m:
        return False, None
    g = m.groupdict()
    y, mo, d = int(g.get('y') or 2018), int(g['m']), int(g.get('d') or 1)
    days = [31, 29 if y % 4 == 0 and (y % 100 or y % 400 == 0) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return 1 <= mo <= 12 and 1 <= d <= days[mo - 1], y


def accepts(row, value):
    """Whether the formal check of the row's format passes value (no representation settings)."""
    kind, p = int(row['format_kind']), row['params_obj']
    if kind == 0:
        if re.fullmatch(r'-?\d+\.\d+', value):   # the descriptions' prose writes 201.5 for 201,5
            value = value.replace('.', ',')
        if not re.fullmatch(r'-?\d+(,\d+)?', value) or len(re.sub(r'[-,]', '', value)) > 15:
            return False
        zero = not re.search(r'[1-9]', value)
        if '-' in value and (not p['vorzeichen'] or (zero and p['nullErlaubt'])):
            return False
        n, m = p['nachkommastellen'], p['maxNachkommastellen']
        decimals = len(value.split(',')[1]) if ',' in value else 0
        if m > 0 and n <= 0:
            n = 0
        if decimals > max(n, m) or decimals < max(n, 0) or (n > 0 and m <= 0 and decimals != n):
            return False
        if p['vorkommastellen'] >= 0 and len(value.split(',')[0].lstrip('-')) > p['vorkommastellen']:
            return False
        if zero and not p['nullErlaubt']:
            return False
        if not p['fuehrendeNullen'] and re.match(r'-?0[^,]', value):
            return False
        if p['pruefMinLaenge'] != -1 and len(value) < p['pruefMinLaenge'] or \
                p['pruefMaxLaenge'] != -1 and len(value) > p['pruefMaxLaenge']:
            return False
        number = float(value.replace(',', '.'))
        return not (p['minWert'] and number < float(p['minWert'].replace(',', '.')) or
                    p['maxWert'] and number > float(p['maxWert'].replace(',', '.')))
    if kind == 1:
        if p['muster'] and not re.fullmatch(p['muster'], value):
            return False
        if not p['zeilenumbruch'] and re.search('[\r\n]', value):
            return False
        return not (p['pruefMinLaenge'] > 0 and len(value) < p['pruefMinLaenge'] or
                    p['pruefMaxLaenge'] >= 1 and len(value) > p['pruefMaxLaenge'])
    if kind == 2:
        ok, year = valid_date(value, p['format'])
        return ok and not (p['check1900'] and year < 1900)
    if kind == 3:
        if p['trenner'] not in value:
            return False
        a, b = value.split(p['trenner'], 1)
        (oka, ya), (okb, yb) = valid_date(a, p['format']), valid_date(b, p['format'])
        return oka and okb and not (p['check1900'] and ya < 1900)
    if kind == 4:
        return value == p['wertWahr']
    if kind == 5:
        return value in (p['wertWahr'], p['wertFalsch'])
    if kind == 6:
        if p['typName'] == 'DATUM_MMJJ':
            return bool(re.fullmatch(r'(0[1-9]|1[0-2])\.\d\d', value))
        return not (p['minLaenge'] > 0 and len(value) < p['minLaenge'] or
                    p['maxLaenge'] >= 1 and len(value) > p['maxLaenge'])
    if kind == 7:
        return value in p['werte']
    return len(value) <= p['maxLaenge']


DERIVED_NAME = {'kind': 'kind', 'params': 'params', 'true_value': 'params', 'rows': 'rows',
                'section': 'section', 'form': 'section', 'label': 'label', 'line': 'line'}


def contradiction(row, column, value, strength):
    """Why the row contradicts the statement, or None."""
    kind, p = int(row['format_kind']), row['params_obj']
    if column == 'kind':
        if strength == 'stated':
            return None if kind == int(value) else 'kind %d, stated %s' % (kind, value)
        allowed = {'number-read': (0,), 'date-read': (2, 3, 6), 'range-read': (3,)}[value]
        return None if kind in allowed else 'kind %d, but a rule reads it as %s' % (kind, value)
    if column == 'params':
        if strength == 'example' or value.startswith('accepts='):
            text = value.split('=', 1)[1] if value.startswith('accepts=') else value
            return None if accepts(row, text) else 'its format refuses "%s"' % text
        if value.startswith('type='):
            return None if kind == 6 and p['typName'] == value[5:] else 'not of predefined type %s' % value[5:]
        if strength == 'use':
            fmt = p.get('format') or p.get('typName', '')
            return None if 'yyyy' in fmt or fmt.startswith('DATUM') else \
                'a rule reads its year, its format is %r' % (fmt or 'kind %d' % kind)
        return None if kind in (2, 3) and p['format'] == value else 'format %r, stated %r' % (p.get('format'), value)
    if column == 'true_value':
        return None if kind in (4, 5) and p['wertWahr'] == value else \
            'true value %r, stated %r' % (p.get('wertWahr'), value)
    if column == 'rows':
        rows = int(row['max_rows'])
        if strength == 'use':
            return None if rows >= int(value) else '%d rows, a rule reads row %s' % (rows, value)
        return None if rows == int(value) else '%d rows, stated %s' % (rows, value)
    if column == 'section':
        return None if '/' + value + '/' in section_of(row) + '/' else \
            'section %s, stated %s' % (section_of(row), value)
    if column == 'form':
        return None if row['path'].split('/')[1] == value else 'form %s, stated %s' % (row['path'].split('/')[1], value)
    if column == 'label':
        return None if value in (row['print_text'], row['screen_text']) else \
            'label %r, stated %r' % (row['print_text'], value)
    if column == 'line':
        return None if row['form_line'] == value else 'line %s, stated %s' % (row['form_line'], value)
    return 'unknown column %s' % column


def read_statements(path):
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    if lines[0].split('\t') != COLUMNS:
        raise SystemExit('%s:1: the first line must name the columns %s' % (path, ' '.join(COLUMNS)))
    return [dict(zip(COLUMNS, l.split('\t'))) for l in lines[1:] if l]


# The data kind's own counts (of all its 3,153 fields); the table's counts must not exceed them.
DATA_KIND = [
    ('format kind 0 (number)', 2014, lambda r, p: r['format_kind'] == '0'),
    ('format kind 1 (text)', 473, lambda r, p: r['format_kind'] == '1'),
    ('format kind 2 (date)', 100, lambda r, p: r['format_kind'] == '2'),
    ('format kind 3 (date range)', 177, lambda r, p: r['format_kind'] == '3'),
    ('format kind 4 (yes)', 230, lambda r, p: r['format_kind'] == '4'),
    ('format kind 5 (yes/no)', 29, lambda r, p: r['format_kind'] == '5'),
    ('format kind 6 (predefined type)', 32, lambda r, p: r['format_kind'] == '6'),
    ('format kind 7 (enumeration)', 48, lambda r, p: r['format_kind'] == '7'),
    ('format kind 8 (open enumeration)', 50, lambda r, p: r['format_kind'] == '8'),
    ('yes fields with true value "X"', 163, lambda r, p: r['format_kind'] == '4' and p['wertWahr'] == 'X'),
    ('yes fields with true value "1"', 64, lambda r, p: r['format_kind'] == '4' and p['wertWahr'] == '1'),
    ('dates "dd.MM.yyyy"', 77, lambda r, p: r['format_kind'] == '2' and p['format'] == 'dd.MM.yyyy'),
    ('dates "dd.MM.yyyy" with check-1900', 75,
     lambda r, p: r['format_kind'] == '2' and p['format'] == 'dd.MM.yyyy' and p['check1900']),
    ('dates "dd.MM."', 13, lambda r, p: r['format_kind'] == '2' and p['format'] == 'dd.MM.'),
    ('dates "MM"', 10, lambda r, p: r['format_kind'] == '2' and p['format'] == 'MM'),
    ('other dates', 0, lambda r, p: r['format_kind'] == '2' and
     (p['format'] not in ('dd.MM.yyyy', 'dd.MM.', 'MM') or p['teilBekanntArt'] != 0 or
      p['check1900'] and p['format'] != 'dd.MM.yyyy')),
    ('ranges "dd.MM"', 164, lambda r, p: r['format_kind'] == '3' and p['format'] == 'dd.MM'),
    ('ranges "dd.MM.yyyy"', 13, lambda r, p: r['format_kind'] == '3' and p['format'] == 'dd.MM.yyyy'),
    ('ranges with JahresWechselArt 1', 1, lambda r, p: r['format_kind'] == '3' and p['jahresWechselArt'] == 1),
    ('other ranges', 0, lambda r, p: r['format_kind'] == '3' and
     (p['format'] not in ('dd.MM', 'dd.MM.yyyy') or p['trenner'] != '-' or p['jahresWechselArt'] not in (0, 1))),
    ('at most 1 row', 1982, lambda r, p: r['max_rows'] == '1'),
    ('another row count than 1, 2, 3, 5, 6, 9, 10, 12, 15, 20, 30, 50, 99', 0,
     lambda r, p: int(r['max_rows']) not in (1, 2, 3, 5, 6, 9, 10, 12, 15, 20, 30, 50, 99)),
    ('first-page fields', 73, lambda r, p: r['first_page'] == '1'),
    ('inserted markers', 63, lambda r, p: r['inserted_mark'] != ''),
    ('special print "ha/a/m"', 51, lambda r, p: r['special_print'] != ''),
    ('special print other than "ha/a/m"', 0, lambda r, p: r['special_print'] not in ('', 'ha/a/m')),
    ('transient fields', 3, lambda r, p: r['transient'] == '1'),
    ('mandatory fields', 11, lambda r, p: r['mandatory'] == '1'),
    ('form-mandatory fields', 45, lambda r, p: r['form_mandatory'] == '1'),
    ('fields with code numbers', 803, lambda r, p: r['code_numbers'] != ''),
    ('fields with the repetition level list', 315, lambda r, p: r['sbkz_repetition'] != ''),
    ('global or explicitly mandatory fields', 0, lambda r, p: r['global_field'] == '1' or
     r['explicitly_mandatory'] == '1'),
    ('screen texts other than the print text', 20, lambda r, p: r['screen_text'] != r['print_text']),
    ('format marks outside the 23 codes', 0, lambda r, p: r['format_mark'] not in 'NUCGBXD%JHPFOYMTZRILKAV'),
    # A derived mark, form line or text length stands for "unknown" ("N", "0", 999); only the
    # values a description states count against these.
    ('stated format mark "N"', 939, lambda r, p: r['format_mark'] == 'N' and 'mark' not in r['derived_set']),
    ('stated format mark "U"', 651, lambda r, p: r['format_mark'] == 'U' and 'mark' not in r['derived_set']),
    ('stated format mark "C"', 496, lambda r, p: r['format_mark'] == 'C' and 'mark' not in r['derived_set']),
    ('stated form line "0"', 49, lambda r, p: r['form_line'] == '0' and 'line' not in r['derived_set']),
    ('stated free texts of at most 999 characters', 380,
     lambda r, p: r['format_kind'] == '1' and p['pruefMaxLaenge'] == 999 and 'params' not in r['derived_set']),
]
DERIVED_COLUMNS = ['section', 'kind', 'rows', 'line', 'label', 'mark', 'params', 'code_numbers', 'mandatory']
TEXT_LABEL = re.compile(r'(?<![\w-])(?:Name|Vorname|Straße|Hausnummer|Ort|Wohnort|Postleitzahl|Anschrift|Adresse|'
                        r'Bezeichnung|Erläuterungen?|Beschreibung|Art|Staat|Grund|Aktenzeichen|Steuernummer|'
                        r'Finanzamt|eTIN|Tätigkeit|Berufsbezeichnung|Gesellschaft|Verwandtschaftsverhältnis|'
                        r'Beschäftigung|Telefon|Arbeitgeber|Empfänger|Firma|Tierart|Wirtschaftszweig|Begründung)(?![\w-])')


def names_a_text(label):
    """Whether a label says its field holds a text: a name, place, designation, explanation, kind,
    country, tax number ... (what follows its last colon, without remarks and legal references)."""
    text = label.rsplit(':', 1)[-1] if label.rsplit(':', 1)[-1].strip() else label
    text = re.sub(r'\([^()]*\)', ' ', text)
    text = re.sub(r'§+ \d+\w*(?: (?:Absatz|Satz|Nummer|Buchstabe) (?:\d+\w*|\.\.\.))*(?: \w*StG)?', ' ', text)
    return bool(TEXT_LABEL.search(text))


def guesses_that_refuse(name, fields, statements):
    """Rows whose guessed format refuses what nothing excludes: a text of unknown length that is not
    1 to 999 characters with line breaks, a guessed number whose label names a text."""
    read_as_number = {s['field'] for s in statements if s['value'] == 'number-read'}
    out = []
    for i, r in fields.items():
        p, where = r['params_obj'], '%s:%d: %s' % (name, r['line'], i)
        if r['format_kind'] == '1' and 'params' in r['derived_set'] and \
                (p['pruefMinLaenge'], p['pruefMaxLaenge'], p['muster'], p['zeilenumbruch']) != (1, 999, '', True):
            out.append('%s: a text of unknown length must take 1 to 999 characters and line breaks' % where)
        if r['format_kind'] == '0' and 'kind' in r['derived_set'] and i not in read_as_number and \
                names_a_text(r['print_text']):
            out.append('%s: a guessed number whose label names a text: %r' % (where, r['print_text']))
    return out


def form_of(row):
    return row['path'].split('/')[1]


def guesses_unlike_their_siblings(name, fields, statements):
    """Rows whose guessed kind differs from the stated kind of the fields of other forms with the same
    label (0203326 "Arbeitstage je Woche" of form N against its twins of form N_GRE_EF), unless a rule
    reads the row as a number or the siblings disagree among themselves."""
    read_as_number = {s['field'] for s in statements if s['value'] == 'number-read'}
    stated = collections.defaultdict(list)
    kinds_in_form = collections.defaultdict(set)   # a label that one form gives fields of several kinds
    for i, r in fields.items():      # (an amount and its explanation) says nothing of a kind
        kinds_in_form[(r['print_text'], form_of(r))].add(r['format_kind'])
        if 'kind' not in r['derived_set'] and r['print_text']:
            stated[r['print_text']].append(r)
    mixed = {label for (label, form), kinds in kinds_in_form.items() if len(kinds) > 1}
    out = []
    for i, r in fields.items():
        if 'kind' not in r['derived_set'] or i in read_as_number or not r['print_text'] or \
                r['print_text'] in mixed or not ID.fullmatch(i):
            continue
        kinds = {s['format_kind'] for s in stated[r['print_text']] if form_of(s) != form_of(r)}
        if len(kinds) == 1 and r['format_kind'] not in kinds:
            out.append('%s:%d: %s: a guessed kind %s, while fields of other forms with its label %r are of kind %s'
                       % (name, r['line'], i, r['format_kind'], r['print_text'], kinds.pop()))
    return out


def counts(name, fields):
    """The table's counts against the data kind's; prints them, answers the excess."""
    out = []
    for what, most, test in DATA_KIND:
        n = sum(1 for r in fields.values() if test(r, r['params_obj']))
        print('%-75s %5d of at most %5d' % (what, n, most))
        if n > most:
            out.append('%s:1: %s: %d, the data kind has %d' % (name, what, n, most))
    for column in DERIVED_COLUMNS:
        print('%-75s %5d' % ('rows whose %s is derived' % column,
                             sum(1 for r in fields.values() if column in r['derived_set'])))
    return out


def check(fields_path, statements_path):
    fields = read_fields(fields_path)
    statements = read_statements(statements_path)
    name = os.path.basename(fields_path)
    out = []
    for s in statements:
        row = fields.get(s['field'])
        if (s['column'], s['value']) == ('form', 'none'):
            if row is not None:
                out.append('%s:%d: %s: %s says the data kind has no such field' % (name, row['line'], s['field'],
                                                                                   s['source']))
            continue
        if row is None:
            out.append('%s:1: field %s of the statements is not in the table' % (name, s['field']))
            continue
        if s['strength'] == 'overruled':
            continue
        why = contradiction(row, s['column'], s['value'], s['strength'])
        where = '%s:%d' % (name, row['line'])
        if why:
            out.append('%s: %s: %s (%s %s)' % (where, s['field'], why, s['strength'], s['source']))
        elif s['strength'] == 'stated' and s['column'] != 'form' and DERIVED_NAME[s['column']] in row['derived_set']:
            # (a form fixes only the first part of a derived path)
            out.append('%s: %s: derived names %s, which %s states' % (where, s['field'],
                                                                     DERIVED_NAME[s['column']], s['source']))
    out += guesses_that_refuse(name, fields, statements)
    out += guesses_unlike_their_siblings(name, fields, statements)
    out += counts(name, fields)
    for line in sorted(set(out), key=lambda l: (int(l.split(':')[1]), l)):
        sys.stderr.write(line + '\n')
    return 1 if out else 0


def main(argv):
    if len(argv) == 5 and argv[1] == 'harvest':
        return harvest(argv[2], argv[3], argv[4])
    if len(argv) == 4 and argv[1] == 'check':
        return check(argv[2], argv[3])
    sys.stderr.write(__doc__.split('\n\n')[1] + '\n')
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
