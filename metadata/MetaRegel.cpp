/*
 * Turns one generated rule record into a MetaEntity keyed by the rule key list. The constructor
 * copies the record's texts and resolves each field reference through the data kind into both an
 * internal identifier and an entry of the field list, then stores both under the rule keys. The
 * getters read back from the entity. The identifiers are heap clones owned by the rule and deleted
 * in its destructor.
 */
#include "metadata/MetaRegel.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

#include "metadata/IMetaFeld.h"
#include "metadata/MetaDatenartVZApp.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

// Null C strings from the records become empty strings, so every text key holds a std::string;
// getName relies on this for Name.
std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// Nested references select a level by another field's value; generated chains are short, and a
// chain this deep can only be a cycle in broken tables.
constexpr int kMaxVerschachtelung = 32;

// Parts of the comma list that are not integers are dropped, so "1,x,3" gives {1, 3} and an empty
// list gives no indices. A non-empty key string wins over a nested reference. A nested reference
// becomes the semantic index through recursion, and the level stays unkeyed once depth reaches
// kMaxVerschachtelung.
RtInternalIdentifier referenzIdentifier(const MetaDatenartVZApp& datenart, const IMetaFeld& feld,
                                        const GenFeldReferenzRecord& ref, int tiefe) {
    IndexVector indizes;
    std::vector<std::string> teile;
    const std::string liste = text(ref.indizes);
    boost::algorithm::split(teile, liste, [](char c) { return c == ','; });
    for (const std::string& teil : teile) {
        int wert = 0;
        if (boost::conversion::try_lexical_convert(teil, wert)) {
            indizes.push_back(wert);
        }
    }
    SemanticIndex semantisch;
    const std::string schluessel = text(ref.schluessel);
    if (!schluessel.empty()) {
        semantisch = SemanticIndex(schluessel);
    } else if (ref.verschachtelt != nullptr && tiefe < kMaxVerschachtelung) {
        // A nested reference to a field the data kind does not know leaves the level unkeyed.
        if (const IMetaFeld* innen = datenart.findFeldByNummer(ref.verschachtelt->interneFeldnummer)) {
            semantisch = SemanticIndex(referenzIdentifier(datenart, *innen, *ref.verschachtelt, tiefe + 1));
        }
    }
    const std::string* uniqueName = boost::any_cast<std::string>(&feld.getWert(MetaKey::UniqueName));
    return RtInternalIdentifier(uniqueName != nullptr ? *uniqueName : std::string(), indizes, ref.usb,
                                std::string(), semantisch);
}

} // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp* datenart, const GenRegelRecord* record)
    : entity_(MetaKey::regelSchluessel()) {
    entity_.setWert(MetaKey::Name, text(record->name));
    entity_.setWert(MetaKey::PfadName, text(record->pfadName));
    entity_.setWert(MetaKey::Fehlercode, text(record->fehlercode));
    entity_.setWert(MetaKey::Fehlertext, text(record->fehlertext));
    entity_.setWert(MetaKey::Regelart, text(record->regelart));

    std::vector<const IMetaFeld*> felder;
    // References whose field number the data kind does not resolve are skipped in both the
    // identifier set and the field list. A zero or negative count runs no iteration.
    if (record->anzahlReferenzen != 0 && record->referenzen != nullptr) {
        for (int i = 0; i < record->anzahlReferenzen; ++i) {
            const GenFeldReferenzRecord& ref = record->referenzen[i];
            const IMetaFeld* feld = datenart->findFeldByNummer(ref.interneFeldnummer);
            if (feld == nullptr) {
                continue;
            }
            // The set orders raw pointers by address, so equal identifiers from repeated
            // references are all kept. Each clone is released into the set and deleted in the
            // destructor.
            identifier_.insert(referenzIdentifier(*datenart, *feld, ref, 0).clone().release());
            felder.push_back(feld);
        }
    }
    entity_.setWert(MetaKey::RefFelder, RefFelderMap{{std::string(), felder}});
    entity_.setWert(MetaKey::ReferenzierteFeldIdentifierIntern, identifier_);
    entity_.setWert(MetaKey::Fehlerfeld, datenart->findFeld(text(record->fehlerfeld)));
}

// Copying is disabled because every copy would delete the same identifiers.
MetaRegel::~MetaRegel() {
    for (const RtInternalIdentifier* id : identifier_) {
        delete id;
    }
}

const std::set<std::string>& MetaRegel::getSchluessel() const { return entity_.getSchluessel(); }

const std::string& MetaRegel::getName() const { return *boost::any_cast<std::string>(&entity_.getWert(MetaKey::Name)); }

const boost::any& MetaRegel::getWert(const std::string& key) const { return entity_.getWert(key); }

boost::any MetaRegel::getWertParams(const std::string& key, const std::vector<boost::any>& /*params*/) const {
    return getWert(key);
}

} // namespace varnokrules_35_0
