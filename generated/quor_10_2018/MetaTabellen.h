#pragma once

#include <vector>

#include "metadata/GeneratedMetaRecords.h"

// The constant tables of data kind 10, assessment year 2018, in the layouts that
// MetaDatenartVZApp reads. The field and container records are generated at build time
// from data/fields.tsv and data/containers.tsv; all tables live for the whole process.

namespace quor_10_2018 {

// The header record of the data kind.
const varnokrules_35_0::GenHeaderRecord& kopfRecord();

// The field-record chunks (500 records each, the last one shorter), ended by a null pointer;
// each chunk ends with a record whose path is null.
const varnokrules_35_0::GenFeldRecord* const* feldRecordChunks();

// Six rule-record chunks that hold only their terminator: the rules of this data kind are code.
const varnokrules_35_0::GenRegelRecord* const* regelRecordChunks();

// The forms and sections, each form followed by its sections depth first; ended by a null path.
const varnokrules_35_0::GenContainerRecord* containerRecords();

// The lookup tables of the field and container records.
const varnokrules_35_0::GenIndexRecord& indexRecord();

// Number of field records (without terminators).
int anzahlFeldRecords();

// Number of container records (without the terminator).
int anzahlContainerRecords();

// The legal characters of the data kind as UTF-16 code units, in table order (189 units).
std::vector<char16_t> legaleZeichen();

} // namespace quor_10_2018
