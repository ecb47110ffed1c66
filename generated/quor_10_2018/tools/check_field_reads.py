#!/usr/bin/env python3
"""Checks the field table against the rules that read it.

usage: check_field_reads.py FIELDS.tsv RULES_DIR

- Every field id a rule names is a field of the table: each 7-digit string literal of a rule
  source (templates, lists, reported fields, placeholders such as "$0101201@-2@1@1$") and the
  finding field of every rules.tsv entry.
- A rule's templates stay within the field's rows: a template of a fixed row l needs l rows, one
  over span(a, b) needs b rows, and one at the point's row (r) needs the largest row of the
  rule's space (the row level of space(ctx, instances, rows): upTo(M), between(a, M), only(M)).
- A number field whose decimals nothing states (column `derived` holds "params") takes whole
  numbers and amounts with up to two decimals: no decimals required, at most two allowed.
- The forms kept once per person carry their fields for both persons: every field of the
  person-A form has its person-B twin under the id rule of its form and the reverse, with the
  same format kind and the same rows.

Every finding is printed as "<file>:<line>: <reason>"; exit status 1 when there is one.
"""
import json
import os
import re
import sys

# (person-A form, person-B form, A id -> B id); the reverse is derived.
TWINS = [
    ('AUS_EM_V', 'AUS_EF_V', lambda i: '%07d' % (int(i) + 10000)),
    ('AUS_EM_R', 'AUS_EF_R', lambda i: '%07d' % (int(i) + 10000)),
    ('KAP_I_EM_V', 'KAP_I_EF_V', lambda i: '%07d' % (int(i) + 20000)),
    ('KAP_I_EM_R', 'KAP_I_EF_R', lambda i: '%07d' % (int(i) + 20000)),
    ('N_GRE_EM', 'N_GRE_EF', lambda i: '023' + i[3:] if i.startswith('022') else None),
    ('N_AUS_EM', 'N_AUS_EF', lambda i: '27' + i[2:] if i.startswith('26') else None),
]

FUNCTION = re.compile(r'^\S.*\bR_quor_10_2018::(\w+)\s*\(', re.M)
LITERAL = re.compile(r'"\$?(\d{7})(?:@[^"$]*\$)?"')
ROW = r'(r|\d+|span\(\s*\d+\s*,\s*\d+\s*\))'
INSTANCE = r'(?:i|\d+|span\(\s*\d+\s*,\s*\d+\s*\))'
FIELD = re.compile(r'\bfield\(\s*"(\d{7})"\s*(?:,\s*' + INSTANCE + r'\s*(?:,\s*' + ROW + r'\s*)?)?\)')
FIELDS = re.compile(r'\bfields\(\s*\{([^}]*)\}\s*(?:,\s*' + INSTANCE + r'\s*,\s*' + ROW + r'\s*)?\)')
CAPS = [re.compile(r'\bspace\(\s*\w+\s*,\s*(?:[^()]|\([^()]*\))*?,\s*(?:upTo|only)\(\s*(\d+)'),
        re.compile(r'\bspace\(\s*\w+\s*,\s*(?:[^()]|\([^()]*\))*?,\s*between\(\s*\d+\s*,\s*(\d+)'),
        re.compile(r'\brows\(\s*\w+\s*,\s*(\d+)')]


def row_reached(selector, cap):
    """The largest row a row selector reaches in a rule whose space ends at row `cap`."""
    if selector is None:
        return 1
    if selector == 'r':
        return cap
    numbers = re.findall(r'\d+', selector)
    return int(numbers[-1])


def read_table(path):
    fields = {}
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    columns = lines[0].lstrip('# ').split('\t')
    col = {c: k for k, c in enumerate(columns)}
    for n, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        c = line.split('\t')
        fields[c[col['unique_name']]] = dict(line=n, form=c[col['path']].split('/')[1],
                                               kind=c[col['format_kind']], rows=int(c[col['max_rows']]),
                                               params=c[col['format_params']],
                                               derived=c[col['derived']].split(','))
    return fields


def line_of(text, pos):
    return text.count('\n', 0, pos) + 1


def check_source(path, text, fields, out):
    for m in LITERAL.finditer(text):
        if m.group(1) not in fields:
            out.append('%s:%d: field %s is not in the field table' % (path, line_of(text, m.start()), m.group(1)))
    starts = [m.start() for m in FUNCTION.finditer(text)] + [len(text)]
    for a, b in zip(starts, starts[1:]):
        body = text[a:b]
        caps = [int(x) for c in CAPS for x in c.findall(body)]
        cap = max(caps) if caps else 1
        reads = [(m.start(), m.group(1), m.group(2)) for m in FIELD.finditer(body)]
        for m in FIELDS.finditer(body):
            reads += [(m.start(), i, m.group(2)) for i in re.findall(r'"(\d{7})"', m.group(1))]
        for pos, i, selector in reads:
            f = fields.get(i)
            reached = row_reached(selector, cap)
            if f is not None and f['rows'] < reached:
                out.append('%s:%d: field %s has %d rows, the rule reads row %d' %
                           (path, line_of(text, a + pos), i, f['rows'], reached))


def check_rules(rules_dir, fields, out):
    for root, _, files in sorted(os.walk(rules_dir)):
        for name in sorted(files):
            path = os.path.join(root, name)
            if name == 'rules.tsv':
                with open(path, encoding='utf-8') as f:
                    for n, line in enumerate(f, start=1):
                        cols = line.rstrip('\n').split('\t')
                        if len(cols) == 2 and cols[1] not in fields:
                            out.append('%s:%d: finding field %s is not in the field table' % (path, n, cols[1]))
            elif name.endswith(('.cpp', '.h')):
                with open(path, encoding='utf-8') as f:
                    check_source(path, f.read(), fields, out)


def check_twins(table_path, fields, out):
    for form_a, form_b, to_b in TWINS:
        pairs = {}
        for i, f in fields.items():
            if f['form'] == form_a and to_b(i) is not None:
                pairs[i] = to_b(i)
        backward = {b: a for a, b in pairs.items()}
        for i, f in fields.items():
            if f['form'] == form_b and i not in backward:
                out.append('%s:%d: field %s of %s has no twin in %s' % (table_path, f['line'], i, form_b, form_a))
        for a, b in sorted(pairs.items()):
            fa, fb = fields[a], fields.get(b)
            if fb is None or fb['form'] != form_b:
                out.append('%s:%d: field %s of %s has no twin %s in %s' % (table_path, fa['line'], a, form_a, b, form_b))
            elif (fa['kind'], fa['rows']) != (fb['kind'], fb['rows']):
                out.append('%s:%d: twins %s and %s differ: format kind %s / %s, rows %d / %d' %
                           (table_path, fb['line'], a, b, fa['kind'], fb['kind'], fa['rows'], fb['rows']))


def check_numbers(table_path, fields, out):
    for i, f in sorted(fields.items()):
        if f['kind'] != '0' or 'params' not in f['derived']:
            continue
        p = json.loads(f['params'])
        if p.get('nachkommastellen') != 0 or p.get('maxNachkommastellen') != 2:
            out.append('%s:%d: number field %s of unknown decimals must take 0 to 2 decimals '
                       '("nachkommastellen":0, "maxNachkommastellen":2)' % (table_path, f['line'], i))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write('usage: check_field_reads.py FIELDS.tsv RULES_DIR\n')
        return 2
    fields = read_table(argv[1])
    out = []
    check_rules(argv[2], fields, out)
    check_twins(argv[1], fields, out)
    check_numbers(argv[1], fields, out)
    for line in out:
        sys.stderr.write(line + '\n')
    return 1 if out else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
