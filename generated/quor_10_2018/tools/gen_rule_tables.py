#!/usr/bin/env python3
"""Generates the rule-set tables of data kind 10, 2018 from the list data files.

Usage: gen_rule_tables.py <lists dir> <containers.tsv> <rules dir> <members.inc> <tables.inc>

Inputs
- lists/forms.txt: the forms with drivers, in container order, with their maximum instance.
- lists/<fehler|hinweis>/<form>.txt and _Erklaerung.txt: the rule lists; a line starting with
  "/" names the container of the rules that follow, every other line is one rule name.
- lists/dispatch_order.txt: error-dispatch entries whose run order is stored, not derived.
- rules/**/rules.tsv: the built rules, "<rule name><TAB><finding field id>" per line. A rule
  counts as built only when a .cpp file of the same folder defines
  "void R_quor_10_2018::<rule name>(".

Outputs
- members.inc: one member declaration per listed rule, included inside R_quor_10_2018.
- tables.inc: the lists, drivers and dispatch entries of the three sets, binding only built
  rules, plus the inventory the tests check (listed names, bound names, faults).
The all-rules list of a form is its error list followed by its hint list.
"""
import os
import re
import sys


def read_list(path):
    rules = []
    container = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('/'):
                container = line
            else:
                rules.append((line, container))
    return rules


def cstr(s):
    out = '"'
    for b in s.encode('utf-8'):
        ch = chr(b)
        if ch in '"\\':
            out += '\\' + ch
        elif 32 <= b < 127:
            out += ch
        else:
            out += '\\%03o' % b
    return out + '"'


def main():
    lists_dir, containers_tsv, rules_dir, members_out, tables_out = sys.argv[1:6]

    forms = []
    with open(os.path.join(lists_dir, 'forms.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                name, maximum = line.split()
                forms.append((name, int(maximum)))

    container_order = {}
    with open(containers_tsv, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            path = line.split('\t')[0]
            container_order.setdefault(path, len(container_order))

    sets = {}
    for kind in ('fehler', 'hinweis'):
        lists = {'_Erklaerung': read_list(os.path.join(lists_dir, kind, '_Erklaerung.txt'))}
        for form, _ in forms:
            p = os.path.join(lists_dir, kind, form + '.txt')
            lists[form] = read_list(p) if os.path.exists(p) else []
        sets[kind] = lists

    # Every listed rule: its set, list, position and container.
    listed = []
    where = {}
    duplicates = []
    for kind in ('fehler', 'hinweis'):
        for lname in ['_Erklaerung'] + [f for f, _ in forms]:
            for pos, (rule, cont) in enumerate(sets[kind][lname]):
                if rule in where:
                    duplicates.append(rule)
                else:
                    where[rule] = (kind, lname, pos, cont)
                listed.append(rule)

    fixed = {}
    with open(os.path.join(lists_dir, 'dispatch_order.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                parts = line.split()
                fixed[parts[0]] = parts[1:]

    # Built rules: registered in a rules.tsv and defined in a .cpp of the same folder.
    built = {}
    unlisted = []
    errors = []
    for root, _, files in os.walk(rules_dir):
        if 'rules.tsv' not in files:
            continue
        defined = set()
        for fn in files:
            if fn.endswith('.cpp'):
                with open(os.path.join(root, fn), encoding='utf-8') as src:
                    defined.update(re.findall(r'void\s+R_quor_10_2018::(\w+)\s*\(', src.read()))
        with open(os.path.join(root, 'rules.tsv'), encoding='utf-8') as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip('\n')
                if not line.strip() or line.startswith('#'):
                    continue
                cols = line.split('\t')
                if len(cols) != 2 or not cols[1]:
                    errors.append('%s:%d: expected "<rule>\\t<finding field id>"' % (root, n))
                    continue
                rule, field = cols
                if rule not in defined:
                    errors.append('%s:%d: %s is registered but not defined here' % (root, n, rule))
                elif rule not in where:
                    unlisted.append(rule)
                elif rule in built:
                    errors.append('%s:%d: %s is registered twice' % (root, n, rule))
                else:
                    built[rule] = field
    if errors:
        sys.stderr.write('\n'.join(errors) + '\n')
        sys.exit(1)

    with open(members_out, 'w', encoding='utf-8') as o:
        o.write('// Generated from the rule lists; one member per listed rule.\n')
        for rule in sorted(where):
            o.write('void %s(varnokrules_35_0::MainValidatorController& ctx, const std::vector<int>& index);\n'
                    % rule)

    out = ['// Generated from the rule lists and the registry of built rules.', 'namespace {']
    counter = [0]

    def emit_list(rules):
        """Emits the calls of the built rules among `rules`; answers the RuleList initialiser."""
        b = [r for r in rules if r in built]
        if not b:
            return '{nullptr, 0, %d}' % len(rules)
        counter[0] += 1
        name = 'kCalls%d' % counter[0]
        out.append('const RuleCall %s[] = {' % name)
        for r in b:
            out.append('    {%s, &R_quor_10_2018::%s},' % (cstr(r), r))
        out.append('};')
        return '{%s, %d, %d}' % (name, len(b), len(rules))

    def names(kind, lname):
        return [r for r, _ in sets[kind][lname]]

    def emit_set(tag, list_of):
        decl = emit_list(list_of('_Erklaerung'))
        drivers = []
        for form, maximum in forms:
            rules = list_of(form)
            if rules is None:
                continue
            drivers.append('    {%s, %d, %s},' % (cstr(form), maximum, emit_list(rules)))
        out.append('const FormDriver kForms%s[] = {' % tag)
        out.extend(drivers)
        out.append('};')
        return decl, 'kForms%s, %d' % (tag, len(drivers))

    def fehler_of(lname):
        return names('fehler', lname)

    def hinweis_of(lname):
        if lname != '_Erklaerung' and not sets['hinweis'][lname]:
            return None
        return names('hinweis', lname)

    def alle_of(lname):
        return names('fehler', lname) + names('hinweis', lname)

    def order_key(rule):
        kind, lname, pos, cont = where[rule]
        return (container_order.get(cont, len(container_order)), 0 if lname == '_Erklaerung' else 1, pos)

    def emit_dispatch(tag, kind):
        entries = {}
        for rule, field in built.items():
            if where[rule][0] == kind:
                entries.setdefault(field, []).append(rule)
        rows = []
        for field in sorted(entries):
            rules = entries[field]
            if field in fixed and set(rules) <= set(fixed[field]):
                rules = [r for r in fixed[field] if r in rules]
            else:
                rules = sorted(rules, key=order_key)
            rows.append('    {%s, %s},' % (cstr(field), emit_list(rules)))
        if not rows:
            return 'nullptr, 0'
        out.append('const DispatchEntry kDispatch%s[] = {' % tag)
        out.extend(rows)
        out.append('};')
        return 'kDispatch%s, %d' % (tag, len(rows))

    f_decl, f_forms = emit_set('Fehler', fehler_of)
    h_decl, h_forms = emit_set('Hinweis', hinweis_of)
    a_decl, a_forms = emit_set('Alle', alle_of)
    f_disp = emit_dispatch('Fehler', 'fehler')
    h_disp = emit_dispatch('Hinweis', 'hinweis')

    def strings(name, items):
        if not items:
            out.append('const char* const* const %s = nullptr;' % name)
            return
        out.append('const char* const %s[] = {' % name)
        for s in items:
            out.append('    %s,' % cstr(s))
        out.append('};')

    strings('kListed', listed)
    strings('kBound', sorted(built))
    strings('kUnlisted', sorted(unlisted))
    strings('kDuplicates', sorted(set(duplicates)))
    out.append('} // namespace')
    out.append('const RuleTables& generatedRuleTables() {')
    out.append('    static const RuleTables tables{')
    out.append('        {%s, %s, %s},' % (f_decl, f_forms, f_disp))
    out.append('        {%s, %s, %s},' % (h_decl, h_forms, h_disp))
    out.append('        {%s, %s, nullptr, 0},' % (a_decl, a_forms))
    out.append('    };')
    out.append('    return tables;')
    out.append('}')
    out.append('const RuleInventory& ruleInventory() {')
    out.append('    static const RuleInventory inventory{kListed, %d, kBound, %d, kUnlisted, %d, kDuplicates, %d};'
               % (len(listed), len(built), len(unlisted), len(set(duplicates))))
    out.append('    return inventory;')
    out.append('}')
    with open(tables_out, 'w', encoding='utf-8') as o:
        o.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
