#!/usr/bin/env python3
"""Tests of generated/quor_10_2018/tools/harvest_fields.py: the harvest of a small set of
description documents, the check of a small table against statements, and the formal check that
the check applies to example values.

usage: harvest_fields_test.py PATH_OF_harvest_fields.py
"""
import importlib.util
import io
import json
import os
import sys
import tempfile
import textwrap
import unittest
from contextlib import redirect_stderr, redirect_stdout

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), '..', '..', 'generated', 'quor_10_2018', 'tools', 'harvest_fields.py')
module_spec = importlib.util.spec_from_file_location('harvest_fields', SCRIPT)
hf = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(hf)

COLUMNS = ['nr', 'unique_name', 'path', 'max_rows', 'form_mandatory', 'mandatory', 'format_kind',
           'format_params', 'format_mark', 'special_print', 'inserted_mark', 'first_page', 'form_line',
           'global_field', 'transient', 'print_text', 'screen_text', 'explicitly_mandatory',
           'sbkz_repetition', 'code_numbers', 'source', 'derived']
NUMBER = {"vorzeichen": True, "nullErlaubt": True, "fuehrendeNullen": False, "vorkommastellen": 12,
          "nachkommastellen": 0, "maxNachkommastellen": 2, "pruefMinLaenge": -1, "minLaenge": -1,
          "pruefMaxLaenge": -1, "maxLaenge": -1, "geldbetrag": False, "minWert": "", "maxWert": ""}
TEXT = {"pruefMinLaenge": 1, "pruefMaxLaenge": 999, "minLaenge": 1, "maxLaenge": 999, "muster": "",
        "fehlertext": "", "zeilenumbruch": True, "noValueValidation": False}


def field(i, section='/F/Allgemeine_Angaben', kind=0, params=None, rows=1, line='0', label='', derived=''):
    params = params if params is not None else (NUMBER if kind == 0 else TEXT)
    return dict(unique_name=i, path='%s/%s' % (section, i), max_rows=str(rows), form_mandatory='0', mandatory='0',
                format_kind=str(kind), format_params=json.dumps(params), format_mark='N', special_print='',
                inserted_mark='', first_page='0', form_line=line, global_field='0', transient='0',
                print_text=label, screen_text=label, explicitly_mandatory='0', sbkz_repetition='',
                code_numbers='', source='derived', derived=derived)


def write_table(directory, rows):
    with open(os.path.join(directory, 'containers.tsv'), 'w', encoding='utf-8') as f:
        f.write('# path\tmax_instances\tindex_fields\tmax_usb\tusb_index_field\n/F\t1\t\t-1\t\n'
                '/F/Allgemeine_Angaben\t0\t\t-1\t\n/F/Unterschrift\t0\t\t-1\t\n'
                '/F/Unterschrift/Mitwirkung\t0\t\t-1\t\n')
    path = os.path.join(directory, 'fields.tsv')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\t'.join(COLUMNS) + '\n')
        for n, r in enumerate(rows):
            r = dict(r, nr=str(n))
            f.write('\t'.join(r[c] for c in COLUMNS) + '\n')
    return path


def harvest_document(directory, rows, name, text, wins, in_words):
    """The statements the harvest gathers from one document over a table of rows, with the given
    statements in words in place of the script's own."""
    fields = write_table(directory, rows)
    docs = os.path.join(directory, 'docs')
    os.mkdir(docs)
    with open(os.path.join(docs, name), 'w', encoding='utf-8') as f:
        f.write(text)
    out = os.path.join(directory, 'statements.tsv')
    saved, hf.WINS, hf.IN_WORDS = (hf.WINS, hf.IN_WORDS), wins, in_words
    try:
        with redirect_stderr(io.StringIO()):
            hf.harvest(docs, fields, out)
    finally:
        hf.WINS, hf.IN_WORDS = saved
    return hf.read_statements(out)


DOCUMENT = textwrap.dedent('''\
    # Chapter A

    | Field | Label | Format | Rows | Line | Section |
    |---|---|---|---|---|---|
    | 0100001 | "Name" | text | 1 | 5 | Allgemeine_Angaben |
    | 0100002 to 0100004 | "Betrag" | number | 9 | none | "Unterschrift/Mitwirkung" |
    | 0100005 | "Der Haushalt liegt im Ausland (1 = Ja)" | yes | 1 | 7 | same |

    | Rule | Subsection | S | E |
    |---|---|---|---|
    | `R_1` | Mitwirkung | 0100006 | 0100007 |

    - `R_1`: "1", error. Fires when num(S) != sum{E} and year(date(0100008[i,1])) == VZ and text(0100009[i,1]) == "2".
    - `R_2`: "2", error. Fires when (0100010[i,1] - sum(0100011[i,1..50])) < "0" and day(begin(0100012[i,3])) == 1.

    **Edge cases worth testing**

    - 0100002 = 1000.5 and "0100003" holding 7: nothing is reported.
    - 0100004 = 12a fails its formal check and is not evaluable.
    # Chapter B

    - num(S) here names no field: the symbol belongs to chapter A.

    Fields read (label; format kind):

    - "0100013" Kontoinhaber ist die Ehefrau / Person B; yes.
    - "0100014" Vorname (of person B, the field the person rules read); text.

    # Chapter C

    | no. | id | path | rows | print text | kind and parameters |
    |---|---|---|---|---|---|
    | 1 | "0100015" | "/F/Unterschrift/0100015" | 1 | "Zusammenveranlagung" | 5 (yes/no), true value "1", false value "2" |

    | Field | Value |
    |---|---|
    | 0100016 | month, pattern "MM" |

    | field id (person A / person B) | form line | what it holds |
    |---|---|---|
    | 0100017 / 0100018 | 9 | the tick, labelled "Ich bin begünstigt (Ja = 2)"; its only value is "2" |
    | 0100019 / 0100020 | 10 | the membership number, a text |

    | Field | Label | Format | Rows |
    |---|---|---|---|
    | 0100021 (section "Mitwirkung") | "Vorname" | text | 3 |
    | `0100022`, `0100023`, `0100024` | first, second and third period; for the first: "1. Zeitraum" | date range | 9 |
    | 0100025 | Erläuterungen (of the land) | text | 1 |
    | 0100026 | same label as 0100021 | text | 1 |
    | 0100027 | the person has no claim | yes | 1 |
    | 0100032 to 0100034 | "Betrag" | number | 1 |

    | Line | Number field and label |
    |---|---|
    | 67 | 0100028 "Anzahl" |

    | Section (path) | Field ids | Rows |
    |---|---|---|
    | "/F/Unterschrift" | `0100029` (address), `0100030` (1 row), `0100031` | 12 (`0100031`: 2) |

    # Chapter D

    Fields of section "Mitwirkung" (one row each); all are numbers (format kind 0). 0100037 lies elsewhere.

    | Field | Label |
    |---|---|
    | 0100035 | "Betrag" |
    | 0100036 (section "Unterschrift") | "Summe" |
    | 0100037 | "Text" |

    The rules of form "F" compare these, one row each:

    | Rule | Field |
    |---|---|
    | `R_3` | 0100038 |

    # Chapter E

    The form holds one further field, 0100039 "Staatsangehörigkeit(en)" (text, 5 rows), which no rule reads.
    - The person-B field 0100040 has the label "Zwischensumme: " (person A: "Zwischensumme").
    - 0100041: Rentenart, the pension type, a text code; "4" is a life annuity.
    - 0100042: Beginn der Rente (Rentenbeginn, Laufzeitbeginn), a date.
    - 0100043: main form "F", section "Allgemeine_Angaben", line 18, the first name of person B (text); read as 0100043(1,1).
    - "Mitwirkung": 0100044 / 0100045 (line 12, the contributions), 0100046 (line 13).
    - 0100047: the pension amount.
    ''')


class Harvest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        ids = ['01000%02d' % n for n in range(1, 48)]
        rows = [field(i, section='/F/Unterschrift' if i == '0100033' else '/F/Allgemeine_Angaben') for i in ids]
        statements = harvest_document(cls.dir.name, rows, 'd-07.md', DOCUMENT,
                                      wins=[('07:41', ['0100018'], 'label', 'Ich bin mittelbar begünstigt')],
                                      in_words=hf.IN_WORDS)
        cls.rows = {tuple(r[c] for c in hf.COLUMNS) for r in statements}

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_statements_of_a_field_table_with_a_range_and_a_following_section(self):
        for s in [('0100001', 'kind', '1', 'stated', '07:5'), ('0100001', 'label', 'Name', 'stated', '07:5'),
                  ('0100001', 'line', '5', 'stated', '07:5'), ('0100001', 'rows', '1', 'stated', '07:5'),
                  ('0100001', 'section', 'Allgemeine_Angaben', 'stated', '07:5'),
                  ('0100003', 'kind', '0', 'stated', '07:6'), ('0100003', 'rows', '9', 'stated', '07:6'),
                  ('0100004', 'line', '0', 'stated', '07:6'),
                  ('0100004', 'section', 'Unterschrift/Mitwirkung', 'stated', '07:6'),
                  ('0100005', 'section', 'Unterschrift/Mitwirkung', 'stated', '07:7'),
                  ('0100005', 'true_value', '1', 'stated', '07:7')]:
            self.assertIn(s, self.rows)

    def test_uses_by_function_by_symbol_and_bare_in_arithmetic(self):
        for s in [('0100006', 'kind', 'number-read', 'use', '07:11'), ('0100007', 'kind', 'number-read', 'use', '07:11'),
                  ('0100008', 'kind', 'date-read', 'use', '07:13'), ('0100008', 'params', 'dd.MM.yyyy', 'use', '07:13'),
                  ('0100009', 'params', 'accepts=2', 'use', '07:13'),
                  ('0100010', 'kind', 'number-read', 'use', '07:14'), ('0100011', 'kind', 'number-read', 'use', '07:14'),
                  ('0100011', 'rows', '50', 'use', '07:14'), ('0100012', 'kind', 'range-read', 'use', '07:14'),
                  ('0100012', 'rows', '3', 'use', '07:14')]:
            self.assertIn(s, self.rows)

    def test_examples_of_edge_cases_but_not_of_formal_failures(self):
        self.assertIn(('0100002', 'params', '1000.5', 'example', '07:18'), self.rows)
        self.assertIn(('0100003', 'params', '7', 'example', '07:18'), self.rows)
        self.assertFalse([r for r in self.rows if r[0] == '0100004' and r[3] == 'example'])

    def test_labels_of_a_plain_list_without_the_descriptions_remarks(self):
        for s in [('0100013', 'label', 'Kontoinhaber ist die Ehefrau / Person B', 'stated', '07:26'),
                  ('0100013', 'kind', '4', 'stated', '07:26'), ('0100014', 'label', 'Vorname', 'stated', '07:27'),
                  ('0100014', 'kind', '1', 'stated', '07:27')]:
            self.assertIn(s, self.rows)

    def test_tables_of_other_heads_and_id_cells_that_say_more(self):
        cases = [
            # a path column, a print text, a kind with its parameters
            ('0100015', 'section', 'F/Unterschrift', '07:33'), ('0100015', 'label', 'Zusammenveranlagung', '07:33'),
            ('0100015', 'kind', '5', '07:33'), ('0100015', 'true_value', '1', '07:33'),
            # a value column
            ('0100016', 'kind', '2', '07:37'), ('0100016', 'params', 'MM', '07:37'),
            # what a field holds: a label it is "labelled", the only value of a box, a kind at the end
            ('0100017', 'label', 'Ich bin begünstigt (Ja = 2)', '07:41'),
            ('0100018', 'true_value', '2', '07:41'),
            ('0100018', 'kind', '4', '07:41'), ('0100018', 'line', '9', '07:41'), ('0100020', 'kind', '1', '07:42'),
            # a section beside the id, a label of the first of three ids, an unquoted label without the
            # description's remark, "same label as", a range within the section of both ends
            ('0100021', 'section', 'Mitwirkung', '07:46'), ('0100021', 'rows', '3', '07:46'),
            ('0100022', 'label', '1. Zeitraum', '07:47'), ('0100024', 'kind', '3', '07:47'),
            ('0100025', 'label', 'Erläuterungen', '07:48'), ('0100026', 'label', 'Vorname', '07:49'),
            ('0100032', 'kind', '0', '07:51'), ('0100034', 'label', 'Betrag', '07:51'),
            # a label beside the id where the column's head names one
            ('0100028', 'label', 'Anzahl', '07:55'), ('0100028', 'line', '67', '07:55'),
            # rows of the row, of one id beside it, of one id in the rows cell
            ('0100029', 'rows', '12', '07:59'), ('0100030', 'rows', '1', '07:59'), ('0100031', 'rows', '2', '07:59'),
            ('0100031', 'section', 'F/Unterschrift', '07:59'),
        ]
        for field_id, column, value, source in cases:
            with self.subTest(field=field_id, column=column):
                self.assertIn((field_id, column, value, 'stated', source), self.rows)
        not_stated = [('0100023', 'label'), ('0100027', 'label'), ('0100033', 'kind'), ('0100033', 'label'),
                      ('0100030', 'rows', '12')]
        for field_id, column, *value in not_stated:
            with self.subTest(field=field_id, column=column):
                self.assertFalse([r for r in self.rows if r[:2] == (field_id, column) and r[2:3] == tuple(value)[:1]
                                  or r[:2] == (field_id, column) and not value])

    def test_the_line_before_a_table_on_its_fields_but_its_exceptions(self):
        for s in [('0100035', 'section', 'Mitwirkung', 'stated', '07:63'), ('0100035', 'rows', '1', 'stated', '07:63'),
                  ('0100035', 'kind', '0', 'stated', '07:63'), ('0100036', 'kind', '0', 'stated', '07:63'),
                  ('0100036', 'section', 'Unterschrift', 'stated', '07:68')]:
            self.assertIn(s, self.rows)
        self.assertFalse([r for r in self.rows if r[4] == '07:63' and r[0] in ('0100037', '0100038') or
                          r[:2] == ('0100036', 'section') and r[4] == '07:63'])
        self.assertFalse([r for r in self.rows if r[0] == '0100038' and r[1] != 'label'])

    def test_fields_in_running_text_and_in_lists_led_by_an_id_or_a_section(self):
        for s in [('0100039', 'label', 'Staatsangehörigkeit(en)', 'stated', '07:79'),
                  ('0100039', 'kind', '1', 'stated', '07:79'), ('0100039', 'rows', '5', 'stated', '07:79'),
                  ('0100040', 'label', 'Zwischensumme: ', 'stated', '07:80'), ('0100041', 'kind', '1', 'stated', '07:81'),
                  ('0100042', 'kind', '2', 'stated', '07:82'), ('0100043', 'kind', '1', 'stated', '07:83'),
                  ('0100043', 'section', 'F/Allgemeine_Angaben', 'stated', '07:83'),
                  ('0100043', 'line', '18', 'stated', '07:83'),
                  ('0100044', 'section', 'Mitwirkung', 'stated', '07:84'), ('0100045', 'line', '12', 'stated', '07:84'),
                  ('0100046', 'line', '13', 'stated', '07:84'), ('0100046', 'section', 'Mitwirkung', 'stated', '07:84')]:
            self.assertIn(s, self.rows)
        self.assertFalse([r for r in self.rows if r[0] in ('0100040', '0100047') and r[1] != 'label'])

    def test_a_statement_in_words_that_wins_overrules_the_others_of_its_column(self):
        self.assertIn(('0100018', 'label', 'Ich bin mittelbar begünstigt', 'stated', '07:41'), self.rows)
        self.assertIn(('0100018', 'label', 'Ich bin begünstigt (Ja = 2)', 'overruled', '07:41'), self.rows)
        self.assertIn(('0100017', 'label', 'Ich bin begünstigt (Ja = 2)', 'stated', '07:41'), self.rows)

    def test_no_section_from_a_rule_table_and_no_symbol_across_chapters(self):
        self.assertFalse([r for r in self.rows if r[0] in ('0100006', '0100007') and r[1] == 'section'])
        self.assertFalse([r for r in self.rows if r[4] == '07:22'])


SHAPES = textwrap.dedent('''\
    # Chapter A

    Fields read, all in the section "Allgemeine_Angaben" unless another place is given:

    | Field | Label | Line | Kind | Meaning |
    |---|---|---|---|---|
    | 0200001 | "Antrag" | 91 | yes | person A's application (section "Unterschrift") |
    | 0200002 | "Antrag" | 91 | yes | the same for person B (same section) |
    | 0200003, 0200004, 0200005 | "Ehefrau / Person B" | 50, 51, 52 | number | amounts of lines 50 to 52 (group "Mitwirkung") |
    | 0200006 | "Betrag" | 87, first field | number | the sum of section "Unterschrift" |

    | line | label | amount | corrected amount | explanation |
    |---|---|---|---|---|
    | 8a | "Gewinne" | 0200007 | 0200008 | 0200009 |

    | first place | collection point | label | form line |
    |---|---|---|---|
    | 0200010 | 0200011 | "Erste Stätte (Ort)" / "Sammelpunkt / Zugang (Ort)" | 31 / 33 |

    | Line | R | A | B |
    |---|---|---|---|
    | 76, sum of receipts | `0200012` | `0200013` | `0200014` |

    | Field (A) | Field (B) | Label |
    |---|---|---|
    | 0200015 | 0200016 | "Tage" |
    | 0200017 | 0200018 | "Lohn" |

    In the order of the table the fields stand on form lines 5 and 6.

    # Chapter B

    - "0200019" "Betrag in CHF" (number, 1 row): form line 90, the contribution.
    - The other receipts 0200020 (other receipts, line 13) and the total 0200021 (line 24: a finding on it).

    The fields `0200022` and `0200023` stand on form line 102, `0200024` on line 103; the evidence lines are 104 (`0200025`), 105 (`0200026`).
    Form lines: `0200027` line 38, `0200028` and `0200029` line 78.
    - "Mitwirkung": the totals of lines 48 to 50, common to both persons: 0200030, 0200031, 0200032;
    Units of other animals are entered beside "Tierart:" (0200033) and "Stück:" (0200034); the sections "Unterschrift" (0200035).
    Labels: line 23 "Holz auf dem Stamm" (0200036); line 25 "Ergebnis" (all two columns).

    | Field | Line |
    |---|---|
    | 0200037 | 25 |
    | 0200038 | 25 |

    Group "X" (delivery), all on line 35:

    | Field | Label |
    |---|---|
    | 0200039 | "Einwilligung" |

    Fields read. The CHF fields carry the label "Betrag in CHF"; the EUR fields carry "Betrag in EUR", except 0200041 "Betrag in EUR (Kennzahl 52.470)".

    | CHF field | EUR field | Line |
    |---|---|---|
    | 0200040 | 0200041 | 82 |
    | 0200042 | 0200043 | 83 |

    Section Mitwirkung:
    - "0200044" "Name" (text, 1 row)
    - 0200045: Rentenart, the pension type, a text code.

    | group | "gültig von" | "unbefristet gültig (1 = ja)" |
    |---|---|---|
    | person A | "0200046" | "0200047" |

    | Field | Label | Kind |
    |---|---|---|
    | 0200048, 0200049, 0200050 | "Name (1. Person)" to "Name (3. Person)" | text |

    # Chapter C

    This chapter checks subsection "Mitwirkung" of the form.

    Subsection "Unterschrift":

    - "0200051" "Name" (text, 1 row)
    - "0200052" "Betrag" (number, 1 row): section "Allgemeine_Angaben", form line 5.

    | Field | Label |
    |---|---|
    | 0200053 | "Summe" |
    | 0200054 | "Betrag" |

    All fields except 0200054 belong to section "Unterschrift"; 0200054 belongs to section "Mitwirkung".

    Eight fields of the main form (`0200055` to `0200057`, section `Unterschrift`) begin alike.

    Fields read (all in the subsection above); 0200059 holds the sum:

    | Field | Label |
    |---|---|
    | 0200058 | "Betrag" |
    | 0200059 | "Summe" |
    ''')


class HarvestShapes(unittest.TestCase):
    """Sections, form lines and labels that a description states outside a plain field table."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        statements = harvest_document(cls.dir.name, [field('02000%02d' % n) for n in range(1, 60)], 'd-08.md',
                                      SHAPES, wins=[], in_words=[])
        cls.rows = {tuple(r[c] for c in hf.COLUMNS[:3]) + (r['source'],) for r in statements
                    if r['strength'] == 'stated'}

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_stated(self):
        cases = [
            # a section in the meaning column, "same section", a group, the default of the line before
            ('0200001', 'section', 'Unterschrift', '08:7'), ('0200002', 'section', 'Unterschrift', '08:8'),
            ('0200003', 'section', 'Mitwirkung', '08:9'), ('0200006', 'section', 'Allgemeine_Angaben', '08:3'),
            # one line per id in order; a line with a remark
            ('0200003', 'line', '50', '08:9'), ('0200004', 'line', '51', '08:9'), ('0200005', 'line', '52', '08:9'),
            ('0200006', 'line', '87', '08:10'),
            # one label and line per row for several id columns, a line with a letter
            ('0200007', 'label', 'Gewinne', '08:14'), ('0200009', 'label', 'Gewinne', '08:14'),
            ('0200008', 'line', '8a', '08:14'),
            # two labels and two lines split by " / ", the first to the first id column
            ('0200010', 'label', 'Erste Stätte (Ort)', '08:18'), ('0200011', 'label', 'Sammelpunkt / Zugang (Ort)', '08:18'),
            ('0200010', 'line', '31', '08:18'), ('0200011', 'line', '33', '08:18'),
            # the lines of a table's rows in the line after it
            ('0200015', 'line', '5', '08:29'), ('0200016', 'line', '5', '08:29'), ('0200018', 'line', '6', '08:29'),
            # lines in running text
            ('0200019', 'line', '90', '08:33'), ('0200020', 'line', '13', '08:34'),
            ('0200022', 'line', '102', '08:36'), ('0200023', 'line', '102', '08:36'), ('0200024', 'line', '103', '08:36'),
            ('0200025', 'line', '104', '08:36'), ('0200026', 'line', '105', '08:36'),
            ('0200027', 'line', '38', '08:37'), ('0200029', 'line', '78', '08:37'),
            ('0200030', 'line', '48', '08:38'), ('0200032', 'line', '50', '08:38'),
            # labels and sections in running text, a label given to a form line
            ('0200033', 'label', 'Tierart:', '08:39'), ('0200034', 'label', 'Stück:', '08:39'),
            ('0200035', 'section', 'Unterschrift', '08:39'),
            ('0200036', 'label', 'Holz auf dem Stamm', '08:40'), ('0200036', 'line', '23', '08:40'),
            ('0200037', 'label', 'Ergebnis', '08:40'), ('0200038', 'label', 'Ergebnis', '08:40'),
            ('0200039', 'line', '35', '08:47'),
            # a label per column, its exceptions their own
            ('0200040', 'label', 'Betrag in CHF', '08:53'), ('0200043', 'label', 'Betrag in EUR', '08:53'),
            ('0200041', 'label', 'Betrag in EUR (Kennzahl 52.470)', '08:53'),
            # the section of a list's head, a German caption before the description
            ('0200044', 'section', 'Mitwirkung', '08:60'), ('0200045', 'section', 'Mitwirkung', '08:60'),
            ('0200045', 'label', 'Rentenart', '08:62'),
            # a quoted column head, a label range that counts its ids
            ('0200046', 'label', 'gültig von', '08:66'), ('0200047', 'kind', '4', '08:66'),
            ('0200049', 'label', 'Name (2. Person)', '08:70'),
            # a subsection's list head over a blank line, an item that names its own section
            ('0200051', 'section', 'Unterschrift', '08:76'), ('0200052', 'section', 'Allgemeine_Angaben', '08:79'),
            # the line after a table: all fields but the exception, the exception its own
            ('0200053', 'section', 'Unterschrift', '08:86'), ('0200054', 'section', 'Mitwirkung', '08:86'),
            # a range in parentheses with its section; "the subsection above" and an id its clause only describes
            ('0200056', 'section', 'Unterschrift', '08:88'),
            ('0200058', 'section', 'Unterschrift', '08:90'), ('0200059', 'section', 'Unterschrift', '08:90'),
        ]
        for field_id, column, value, source in cases:
            with self.subTest(field=field_id, column=column):
                self.assertIn((field_id, column, value, source), self.rows)

    def test_not_stated(self):
        # a section after "of" is another place; the line of a rule's symbols is one field's; "line 24:"
        # introduces a finding; a line's label goes only to as many fields as it says
        for field_id, column in [('0200006', 'section'), ('0200013', 'line'), ('0200014', 'line'),
                                 ('0200021', 'line')]:
            with self.subTest(field=field_id, column=column):
                self.assertFalse([r for r in self.rows if r[:2] == (field_id, column) and r[3] != '08:3'])
        self.assertFalse([r for r in self.rows if r[0] == '0200012' and r[1] == 'line'])


class Check(unittest.TestCase):
    def run_check(self, rows, statements):
        with tempfile.TemporaryDirectory() as d:
            fields = write_table(d, rows)
            path = os.path.join(d, 'statements.tsv')
            with open(path, 'w', encoding='utf-8') as f:
                f.write('\t'.join(hf.COLUMNS) + '\n' + ''.join('\t'.join(s) + '\n' for s in statements))
            err = io.StringIO()
            with redirect_stderr(err), redirect_stdout(io.StringIO()):
                status = hf.check(fields, path)
        return status, err.getvalue()

    def test_a_table_that_agrees_passes(self):
        status, err = self.run_check(
            [field('0100001', kind=1, line='5', label='Name'), field('0100002', rows=9)],
            [('0100001', 'kind', '1', 'stated', '07:5'), ('0100001', 'label', 'Name', 'stated', '07:5'),
             ('0100002', 'kind', 'number-read', 'use', '07:9'), ('0100002', 'rows', '3', 'use', '07:9'),
             ('0100002', 'params', '1000,5', 'example', '07:9'), ('0100009', 'form', 'none', 'stated', '07:1')])
        self.assertEqual((status, err), (0, ''))

    def test_contradictions_are_reported_with_the_table_line(self):
        cases = [
            ([field('0100001')], ('0100001', 'kind', '1', 'stated', '07:5'), 'fields.tsv:2: 0100001: kind 0, stated 1'),
            ([field('0100001', kind=1)], ('0100001', 'kind', 'number-read', 'use', '07:5'), 'reads it as number-read'),
            ([field('0100001')], ('0100001', 'rows', '3', 'use', '07:5'), '1 rows, a rule reads row 3'),
            ([field('0100001')], ('0100001', 'section', 'Unterschrift', 'stated', '07:5'), 'section /F/Allgemeine'),
            ([field('0100001', kind=4, params={'wertWahr': 'X'})], ('0100001', 'true_value', '1', 'stated', '07:5'),
             "true value 'X', stated '1'"),
            ([field('0100001', kind=3, params={'format': 'dd.MM', 'check1900': False, 'trenner': '-',
                                               'jahresWechselArt': 0})],
             ('0100001', 'params', 'dd.MM.yyyy', 'use', '07:5'), 'a rule reads its year'),
            ([field('0100001', params=dict(NUMBER, maxNachkommastellen=0))],
             ('0100001', 'params', '1000,5', 'example', '07:5'), 'its format refuses "1000,5"'),
            ([field('0100001', line='0', derived='line')], ('0100001', 'line', '0', 'stated', '07:5'),
             'derived names line, which 07:5 states'),
            ([field('0100009')], ('0100009', 'form', 'none', 'stated', '07:1'), 'says the data kind has no such field'),
        ]
        for rows, statement, reason in cases:
            with self.subTest(statement=statement):
                status, err = self.run_check(rows, [statement])
                self.assertEqual(status, 1)
                self.assertIn(reason, err)

    def test_guesses_that_refuse_and_counts_over_the_data_kinds(self):
        no_breaks = field('0100001', kind=1, params=dict(TEXT, zeilenumbruch=False), derived='params')
        status, err = self.run_check([no_breaks], [])
        self.assertIn('must take 1 to 999 characters and line breaks', err)
        status, err = self.run_check([field('0100001', label='eTIN laut Lohnsteuerbescheinigung', derived='kind')], [])
        self.assertIn('a guessed number whose label names a text', err)
        status, err = self.run_check([field('0100001', label='Betrag', derived='kind')], [])
        self.assertEqual(status, 0)
        # a guessed kind unlike the stated kind of another form's field with the same label
        twin = field('0200001', section='/G/Allgemeine_Angaben', kind=1, label='Arbeitstage je Woche')
        guess = field('0100001', label='Arbeitstage je Woche', derived='kind')
        status, err = self.run_check([guess, twin], [])
        self.assertIn("0100001: a guessed kind 0, while fields of other forms with its label", err)
        status, err = self.run_check([guess, twin], [('0100001', 'kind', 'number-read', 'use', '07:5')])
        self.assertNotIn('a guessed kind', err)
        amount_and_text = field('0200002', section='/G/Allgemeine_Angaben', label='Arbeitstage je Woche')
        status, err = self.run_check([guess, twin, amount_and_text], [])
        self.assertNotIn('a guessed kind', err)
        months = [field('01000%02d' % n, kind=2, params={'format': 'MM', 'check1900': False, 'teilBekanntArt': 0})
                  for n in range(1, 12)]
        status, err = self.run_check(months, [])
        self.assertIn('dates "MM": 11, the data kind has 10', err)


class Accepts(unittest.TestCase):
    def test_values_against_formats(self):
        date = {'format': 'dd.MM.yyyy', 'check1900': True, 'teilBekanntArt': 0}
        span = {'format': 'dd.MM.yyyy', 'check1900': False, 'trenner': '-', 'jahresWechselArt': 0}
        cases = [
            (0, NUMBER, '52340,17', True), (0, NUMBER, '52340,173', False), (0, NUMBER, '201.5', True),
            (0, NUMBER, '007', False), (0, NUMBER, '-0', False), (0, NUMBER, 'BRGRSBNE83I22U', False),
            (1, TEXT, 'Zeile 1\nZeile 2', True), (1, dict(TEXT, zeilenumbruch=False), 'Zeile 1\nZeile 2', False),
            (1, dict(TEXT, pruefMaxLaenge=4, muster='[0-9]+'), '2018', True),
            (1, dict(TEXT, pruefMaxLaenge=4, muster='[0-9]+'), '20a8', False),
            (2, date, '24.12.2018', True), (2, date, '31.12.1899', False), (2, date, '31.04.2018', False),
            (2, dict(date, check1900=False), '31.12.1899', True), (2, dict(date, format='MM'), '13', False),
            (3, span, '01.01.2018-31.12.2018', True), (3, span, '01.01-31.12', False),
            (3, dict(span, format='dd.MM'), '01.01-31.12', True), (3, dict(span, format='dd.MM'), '0101-3112', False),
            (4, {'wertWahr': '1'}, '1', True), (4, {'wertWahr': '1'}, 'X', False),
            (5, {'wertWahr': '1', 'wertFalsch': '2'}, '2', True),
            (6, {'minLaenge': 0, 'maxLaenge': 0, 'typName': 'DATUM_MMJJ'}, '03.15', True),
            (6, {'minLaenge': 0, 'maxLaenge': 0, 'typName': 'DATUM_MMJJ'}, '13.15', False),
            (7, {'werte': ['1', '2']}, '3', False), (8, {'maxLaenge': 5, 'werte': []}, 'Malta', True),
        ]
        for kind, params, value, valid in cases:
            with self.subTest(kind=kind, value=value):
                row = {'format_kind': str(kind), 'params_obj': params}
                self.assertEqual(hf.accepts(row, value), valid)


if __name__ == '__main__':
    unittest.main()
