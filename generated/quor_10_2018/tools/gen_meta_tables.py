#!/usr/bin/env python3
"""Turns the field and container tables of data kind 10, year 2018 into the constant
C++ records that MetaDatenartVZApp reads.

usage: gen_meta_tables.py FIELDS.tsv CONTAINERS.tsv OUTPUT.inc

Every row is checked before anything is written; the first malformed row stops the
run with "<file>:<line>: <reason>" on stderr and exit status 1, so a bad edit of a
table never reaches the build as silently wrong metadata.
"""
import json
import os
import re
import sys

CHUNK = 500

FIELD_COLUMNS = ['nr', 'unique_name', 'path', 'max_rows', 'form_mandatory', 'mandatory', 'format_kind',
                 'format_params', 'format_mark', 'special_print', 'inserted_mark', 'first_page', 'form_line',
                 'global_field', 'transient', 'print_text', 'screen_text', 'explicitly_mandatory',
                 'sbkz_repetition', 'code_numbers', 'source', 'derived']
CONTAINER_COLUMNS = ['path', 'max_instances', 'index_fields', 'max_usb', 'usb_index_field']

# Parameter keys and their types per format kind; a record must give exactly these.
B, I, S, L = 'bool', 'int', 'str', 'list'
PARAMS = {
    0: ('FormatParameterZahl', [('vorzeichen', B), ('nullErlaubt', B), ('fuehrendeNullen', B),
                                ('vorkommastellen', I), ('nachkommastellen', I), ('maxNachkommastellen', I),
                                ('pruefMinLaenge', I), ('minLaenge', I), ('pruefMaxLaenge', I), ('maxLaenge', I),
                                ('geldbetrag', B), ('minWert', S), ('maxWert', S)]),
    1: ('FormatParameterString', [('pruefMinLaenge', I), ('pruefMaxLaenge', I), ('minLaenge', I), ('maxLaenge', I),
                                  ('muster', S), ('fehlertext', S), ('zeilenumbruch', B),
                                  ('noValueValidation', B)]),
    2: ('FormatParameterDatum', [('format', S), ('check1900', B), ('teilBekanntArt', I)]),
    3: ('FormatParameterDatumBereich', [('format', S), ('check1900', B), ('trenner', S), ('jahresWechselArt', I)]),
    4: ('FormatParameterJa', [('wertWahr', S)]),
    5: ('FormatParameterJaNein', [('wertWahr', S), ('wertFalsch', S)]),
    6: ('FormatParameterVordefiniert', [('minLaenge', I), ('maxLaenge', I), ('typName', S)]),
    7: ('FormatParameterEnumeration', [('fehlertext', S), ('werte', L), ('oberflaechenwerte', L), ('sValue', S)]),
    8: ('FormatParameterNichtAbgeschlosseneEnumeration', [('maxLaenge', I), ('werte', L)]),
}
HEADER_NAMES = {'ordNrArt', 'unterfallart', 'vorgang', 'Erstelldatum', 'Erstellzeit', 'StNr', 'ID', 'IDEhefrau',
                'Zeitraum', 'AbsName', 'AbsStr', 'AbsPlz', 'AbsOrt', 'Bundesfinanzamtsnummer'}


class Malformed(Exception):
    pass


def fail(where, reason):
    raise Malformed('%s: %s' % (where, reason))


def cstr(text):
    """A C++ string literal of UTF-8 text."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append('\\' + ch)
        elif ch == '\n':
            out.append('\\n')
        elif ord(ch) < 0x20:
            fail('text', 'control character in %r' % text)
        else:
            out.append(ch)
    return '"' + ''.join(out) + '"'


def flag(where, name, text):
    if text not in ('0', '1'):
        fail(where, '%s must be 0 or 1, not %r' % (name, text))
    return text == '1'


def integer(where, name, text, low=None):
    if not re.fullmatch(r'-?\d+', text):
        fail(where, '%s must be an integer, not %r' % (name, text))
    value = int(text)
    if low is not None and value < low:
        fail(where, '%s must be at least %d' % (name, low))
    return value


def read_rows(path, columns):
    """(line number, cells) of every data row; the first line must name the columns."""
    name = os.path.basename(path)
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if not lines or lines[0].lstrip('# ').split('\t') != columns:
        fail('%s:1' % name, 'the first line must name the columns %s' % '\t'.join(columns))
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        cells = line.split('\t')
        if len(cells) != len(columns):
            fail('%s:%d' % (name, n), 'expected %d columns, found %d' % (len(columns), len(cells)))
        rows.append(('%s:%d' % (name, n), cells))
    return rows


def read_containers(path):
    rows = read_rows(path, CONTAINER_COLUMNS)
    seen = set()
    out = []
    for where, (p, mx, idx, musb, usbfeld) in rows:
        if not re.fullmatch(r'(/[^/\s]+)+', p):
            fail(where, 'malformed container path %r' % p)
        if p in seen:
            fail(where, 'container %s given twice' % p)
        parent = p.rsplit('/', 1)[0]
        if parent and parent not in seen:
            fail(where, 'container %s comes before its parent' % p)
        mx = integer(where, 'max_instances', mx, 0)
        if (p.count('/') == 1) != (mx > 0):
            fail(where, 'a form needs a maximum above 0 and a section the maximum 0')
        seen.add(p)
        out.append((p, mx, idx, integer(where, 'max_usb', musb, -1), usbfeld))
    return out


def check_params(where, kind, text):
    try:
        params = json.loads(text)
    except ValueError as e:
        fail(where, 'format_params is no JSON object: %s' % e)
    if not isinstance(params, dict):
        fail(where, 'format_params is no JSON object')
    struct, keys = PARAMS[kind]
    want = [k for k, _ in keys]
    if sorted(params) != sorted(want):
        fail(where, 'format kind %d needs the parameters %s' % (kind, ', '.join(want)))
    for k, t in keys:
        v = params[k]
        ok = {B: isinstance(v, bool), I: isinstance(v, int) and not isinstance(v, bool),
              S: isinstance(v, str), L: isinstance(v, list) and all(isinstance(x, str) for x in v)}[t]
        if not ok:
            fail(where, 'parameter %s must be of type %s' % (k, t))
    if kind == 7:
        if not params['werte'] or len(params['werte']) != len(params['oberflaechenwerte']):
            fail(where, 'an enumeration needs values and as many display values')
    return struct, keys, params


def read_fields(path, containers):
    rows = read_rows(path, FIELD_COLUMNS)
    known = {c[0] for c in containers}
    forms = [c[0] for c in containers if c[0].count('/') == 1]
    names = set()
    out = []
    last_form = -1
    for n, (where, c) in enumerate(rows):
        r = dict(zip(FIELD_COLUMNS, c))
        if integer(where, 'nr', r['nr']) != n:
            fail(where, 'nr must be the position %d of the row' % n)
        u = r['unique_name']
        # Besides 7-digit ids and the header fields, a few fields that the
        # pipeline fills from the request's control data carry names.
        if not (re.fullmatch(r'\d{7}', u) or u in HEADER_NAMES or re.fullmatch(r'TOLM_[A-Za-z_]+', u)):
            fail(where, 'unique_name %r is neither a 7-digit id, a header field nor a named field' % u)
        if u in names:
            fail(where, 'field %s given twice' % u)
        names.add(u)
        parent, _, last = r['path'].rpartition('/')
        if last != u or parent not in known or parent.count('/') < 2:
            fail(where, 'path %r must be a known section followed by the unique name' % r['path'])
        form = forms.index('/' + parent.split('/')[1])
        if form < last_form:
            fail(where, 'fields must be grouped by form in container order')
        last_form = form
        kind = integer(where, 'format_kind', r['format_kind'])
        if kind not in PARAMS:
            fail(where, 'format_kind must lie in 0 to 8')
        f = dict(where=where, nr=n, u=u, path=r['path'], rows=integer(where, 'max_rows', r['max_rows'], 1),
                 vp=flag(where, 'form_mandatory', r['form_mandatory']),
                 p=flag(where, 'mandatory', r['mandatory']), kind=kind,
                 params=check_params(where, kind, r['format_params']), mark=r['format_mark'],
                 sd=r['special_print'], ein=r['inserted_mark'], erste=flag(where, 'first_page', r['first_page']),
                 line=r['form_line'], glob=flag(where, 'global_field', r['global_field']),
                 trans=flag(where, 'transient', r['transient']), druck=r['print_text'], ober=r['screen_text'],
                 expl=flag(where, 'explicitly_mandatory', r['explicitly_mandatory']))
        if len(f['mark']) != 1:
            fail(where, 'format_mark must be one character')
        if not re.fullmatch(r'\d+[a-z]?', f['line']):
            fail(where, 'form_line must be a line number, perhaps with a letter ("8a")')
        if f['ein'] not in ('', 'S', 'E', 'J', 'P'):
            fail(where, 'inserted_mark must be empty or one of S, E, J, P')
        rep = r['sbkz_repetition']
        if rep and not re.fullmatch(r'\d+(,\d+)*', rep):
            fail(where, 'sbkz_repetition must be levels separated by ","')
        f['rep'] = [int(x) for x in rep.split(',')] if rep else []
        kz = []
        for entry in r['code_numbers'].split('|') if r['code_numbers'] else []:
            m = re.fullmatch(r'(-?\d+),(-?\d+),(-?\d+),(-?\d+),(-?\d+):([^:|]+):([^:|]+)', entry)
            if not m:
                fail(where, 'code_numbers entry %r must read i1,i2,i3,i4,i5:area:code' % entry)
            kz.append(([int(m.group(i)) for i in range(1, 6)], m.group(6), m.group(7)))
        f['kz'] = kz
        if r['source'] not in ('stated', 'derived'):
            fail(where, 'source must be "stated" or "derived"')
        out.append(f)
    return out


def param_value(t, v, lists):
    if t == B:
        return 'true' if v else 'false'
    if t == I:
        return str(v)
    if t == S:
        return cstr(v)
    name = 'kListe%d' % len(lists)
    lists.append('const char* const %s[] = {%s};' % (name, ''.join(cstr(x) + ', ' for x in v) + 'nullptr'))
    return name


def text_hash(text):
    """32-bit FNV-1a over the UTF-8 bytes, as textHash in GeneratedMetaRecords.h computes it."""
    h = 2166136261
    for b in text.encode('utf-8'):
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def slot_table(texts):
    """Open addressing with linear probing over text_hash: a power-of-two list of positions,
    -1 for a free slot, at most half full. The texts are unique."""
    size = 16
    while size < 2 * len(texts):
        size *= 2
    slots = [-1] * size
    for pos, t in enumerate(texts):
        i = text_hash(t) & (size - 1)
        while slots[i] != -1:
            i = (i + 1) & (size - 1)
        slots[i] = pos
    return slots


def int_array(name, values):
    lines = ['const int %s[] = {' % name]
    for i in range(0, len(values), 20):
        lines.append('    ' + ', '.join(str(v) for v in values[i:i + 20]) + ',')
    lines.append('};')
    return lines


def emit_index(fields, containers):
    """The lookup tables of GenIndexRecord, worked out here so that the data kind
    neither hashes nor searches a text when it is built."""
    paths = [c[0] for c in containers]
    position = {p: i for i, p in enumerate(paths)}
    parent = [position[p.rsplit('/', 1)[0]] if p.count('/') > 1 else -1 for p in paths]
    form = [position['/' + p.split('/')[1]] for p in paths]
    field_container = [position[f['path'].rsplit('/', 1)[0]] for f in fields]
    by_path = slot_table([f['path'] for f in fields])
    by_id = slot_table([f['u'] for f in fields])
    container_slots = slot_table(paths)
    body = []
    body += int_array('kFeldContainer', field_container)
    body += int_array('kContainerEltern', parent)
    body += int_array('kContainerVordruck', form)
    body += int_array('kFelderNachPfad', by_path)
    body += int_array('kFelderNachId', by_id)
    body += int_array('kContainerNachPfad', container_slots)
    body.append('const GenIndexRecord kIndex = {%d, %d, kFeldContainer, kContainerEltern, kContainerVordruck, '
                '%du, kFelderNachPfad, kFelderNachId, %du, kContainerNachPfad};' %
                (len(fields), len(containers), len(by_path), len(container_slots)))
    return body


def emit(fields, containers, out_path):
    body = ['// Generated from the field and container tables; do not edit.', '']
    lists, records, shared = [], [], {}
    for f in fields:
        struct, keys, params = f['params']
        key = (struct, json.dumps(params, sort_keys=True, ensure_ascii=False))
        if key not in shared:
            name = 'kParameter%d' % len(shared)
            if f['kind'] == 7:  # no categories in this data kind: the two category lists stay null
                values = ', '.join(param_value(t, params[k], lists) for k, t in keys[:3]) + \
                    ', nullptr, nullptr, ' + param_value(S, params['sValue'], lists)
            else:
                values = ', '.join(param_value(t, params[k], lists) for k, t in keys)
            records.append('const %s %s = {%s};' % (struct, name, values))
            shared[key] = name
        f['pname'] = shared[key]
    body += lists + records
    body.append('const int kAlleInstanzen[] = {0};')
    for f in fields:
        if f['rep']:
            body.append('const int kRep%d[] = {%s};' % (f['nr'], ', '.join(map(str, f['rep']))))
        if f['kz']:
            body.append('const GenKennzahlRecord kKz%d[] = {%s};' % (f['nr'], ', '.join(
                '{{%s}, %s, %s}' % (', '.join(map(str, i)), cstr(sb), cstr(k)) for i, sb, k in f['kz'])))
    chunks = [fields[i:i + CHUNK] for i in range(0, len(fields), CHUNK)]
    for c, chunk in enumerate(chunks):
        body.append('const GenFeldRecord kFelder%d[] = {' % c)
        for f in chunk:
            cols = [str(f['nr']),
                    '1' if f['vp'] else '0', 'kAlleInstanzen' if f['vp'] else 'nullptr',
                    '1' if f['p'] else '0', 'kAlleInstanzen' if f['p'] else 'nullptr',
                    cstr(f['u']), cstr(f['path']), str(f['rows']), 'true' if f['p'] else 'false',
                    str(f['kind']), '&' + f['pname'], cstr(f['mark']), cstr(f['sd']), cstr(f['ein']),
                    'true' if f['erste'] else 'false', cstr(f['line']), 'true' if f['glob'] else 'false',
                    'true' if f['trans'] else 'false', cstr(f['druck']), cstr(f['ober']),
                    'true' if f['expl'] else 'false', 'nullptr',
                    str(len(f['rep'])), 'kRep%d' % f['nr'] if f['rep'] else 'nullptr',
                    str(len(f['kz'])), 'kKz%d' % f['nr'] if f['kz'] else 'nullptr']
            body.append('    {' + ', '.join(cols) + '},')
        body.append('    {0, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, false, 0, nullptr, nullptr, nullptr, '
                    'nullptr, false, nullptr, false, false, nullptr, nullptr, false, nullptr, 0, nullptr, 0, '
                    'nullptr}};')
    body.append('const GenFeldRecord* const kFeldChunks[] = {%s};' %
                (''.join('kFelder%d, ' % c for c in range(len(chunks))) + 'nullptr'))
    body.append('const GenContainerRecord kContainer[] = {')
    for p, mx, idx, musb, usb in containers:
        body.append('    {%s, %d, %s, %d, %s},' % (cstr(p), mx, cstr(idx), musb, cstr(usb)))
    body.append('    {nullptr, 0, nullptr, -1, nullptr}};')
    body += emit_index(fields, containers)
    body.append('constexpr int kAnzahlFelder = %d;' % len(fields))
    body.append('constexpr int kAnzahlContainer = %d;' % len(containers))
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    tmp = out_path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write('\n'.join(body) + '\n')
    os.replace(tmp, out_path)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write('usage: gen_meta_tables.py FIELDS.tsv CONTAINERS.tsv OUTPUT.inc\n')
        return 2
    try:
        containers = read_containers(argv[2])
        fields = read_fields(argv[1], containers)
        emit(fields, containers, argv[3])
    except Malformed as e:
        sys.stderr.write('%s\n' % e)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
