/*
 * Reorders the instances of data groups. AbstractSorter::sort asks the subclass for criteria and
 * permission, and baue turns every value of the data into per-sub-area trees of group instances
 * keyed by group path. sortiere orders each group's instances with DataGroupNodeComparator and
 * lets nummeriere renumber them. schreibe then writes the trees into a new DatenImpl under
 * identifiers built from the new numbers. Subgroups are sorted inside each instance, so their
 * numbers stay relative to their parent.
 */
#include "metadata/Sorter.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "formats/IFormatDefinition.h"
#include "metadata/DatenImpl.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/ValidatorInternDummy.h"
#include "metadata/WexaErgebnisImpl.h"
#include "metadata/WexaLoggerImpl.h"
#include "runtime/CheckCommand.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/IIdentifier.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtStringUtil.h"

namespace varnokrules_35_0 {

namespace {

// Finds the instance with this number by a linear scan and appends a new one when there is none,
// so values with the same indices gather in one node.
DataGroupNode& instanz(std::vector<DataGroupNode>& gruppen, const std::string& name, int nummer) {
    for (DataGroupNode& g : gruppen) {
        if (g.nummer == nummer) return g;
    }
    gruppen.emplace_back(name, nummer);
    return gruppen.back();
}

// Rebuilds identifiers from the tree: a node's indices are the prefix plus its number, and a field
// adds its row. Example: group /A number 2 with field /A/F row 1 gives /A/F[2,1].
void schreibe(const DataGroupNode& knoten, const std::vector<int>& praefix, int usb, DatenImpl& ziel) {
    std::vector<int> s = praefix;
    s.push_back(knoten.nummer);
    if (!knoten.wert.empty()) {
        ziel.setWert(RtExternalIdentifier(knoten.name, s, usb), knoten.wert);
    }
    for (const auto& feld : knoten.felder) {
        std::vector<int> mitZeile = s;
        mitZeile.push_back(feld.second.zeile);
        ziel.setWert(RtExternalIdentifier(feld.second.name, mitZeile, usb), feld.second.wert);
    }
    for (const auto& untergruppe : knoten.untergruppen) {
        for (const DataGroupNode& kind : untergruppe.second) schreibe(kind, s, usb, ziel);
    }
}

struct IteratorLoeschen {
    void operator()(IDatenIterator* it) const { delete it; }
};

} // namespace

const std::string* DataGroupNode::ersterWert(const std::string& feld) const {
    // Keys are (field, row), so the lower bound with the smallest int lands on the field's lowest
    // row; nullptr when the node has no value for the field.
    const auto it = felder.lower_bound(std::make_pair(feld, std::numeric_limits<int>::min()));
    return it != felder.end() && it->first.first == feld ? &it->second.wert : nullptr;
}

bool DataGroupNodeComparator::less(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const auto& kriterium : *kriterien_) {
        const int r = compare(kriterium.first, kriterium.second, a, b);
        if (r != 0) return r < 0;
    }
    // Instances that are equal under all criteria fall back to their old numbers, which keeps a
    // strict order and the previous sequence of ties.
    return a.nummer < b.nummer;
}

int DataGroupNodeComparator::compare(const std::string& name, const SortOrder& order, const DataGroupNode& a,
                                     const DataGroupNode& b) const {
    const std::string f = gruppe_ + "/" + name;
    const std::string* wa = a.ersterWert(f);
    const std::string* wb = b.ersterWert(f);
    if (wa == nullptr || wb == nullptr) {
        // A node without the value sorts after one that has it, whatever the direction; two
        // missing values are equal.
        return wa == wb ? 0 : wa == nullptr ? 1 : -1;
    }
    const IFormatDefinition* format = meta_->getFormatDefinition(meta_->getUniqueName(f));
    if (format == nullptr) return 0;
    // Descending swaps the arguments instead of negating the result.
    return order.underlying() == SortOrder_def::ASCENDING ? format->compare(*wa, *wb) : format->compare(*wb, *wa);
}

IDaten* AbstractSorter::sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
    if (daten == nullptr || ergebnis == nullptr) {
        throw std::invalid_argument("Zum Sortieren werden Daten und eine Ergebnissenke gebraucht.");
    }
    const SortInfo& info = getSortInfo();
    if (!isSortierbar(info, daten, ergebnis, logger)) {
        return daten;
    }
    Baeume baeume = baue(*daten);
    auto neu = std::make_unique<DatenImpl>();
    for (auto& eintrag : baeume) {
        vorSortierung(eintrag.second);
        sortiere(eintrag.second, info);
        for (const auto& gruppe : eintrag.second) {
            for (const DataGroupNode& knoten : gruppe.second) schreibe(knoten, {}, eintrag.first, *neu);
        }
    }
    return neu.release();
}

AbstractSorter::Baeume AbstractSorter::baue(IDaten& daten) const {
    Baeume baeume;
    std::unique_ptr<IDatenIterator, IteratorLoeschen> it(daten.getIterator());
    for (; it && it->hasNext(); it->next()) {
        const IIdentifier& id = *it->getIdentifier();
        const std::string wert = daten.getWert(id);
        const std::string& pfad = id.getFeldId();
        const std::vector<int>& indizes = id.getIndizes();
        const bool feld = meta_->hasMetaFeld(pfad);
        if (!feld && !meta_->hasMetaContainer(pfad)) {
            throw std::runtime_error("Entity '" + pfad + "' was not found in the generated code.");
        }
        std::vector<std::string> teile;
        // Example: "/A/B/F" splits into A, B, F; with indices 2,3,1 the loop below makes /A number
        // 2, under it /A/B number 3, and the field goes in with row 1.
        RtStringUtil::split(pfad.empty() ? pfad : pfad.substr(1), '/', teile);
        // A field needs its group instances and its row; a group value at least its own number.
        const std::size_t mindestens = feld ? 2 : 1;
        // The minimum of two indices for a field also guarantees that the loop below runs, so
        // knoten is set before the field is stored.
        if (indizes.size() < mindestens || indizes.size() - 1 > teile.size()) {
            throw std::runtime_error("Entity '" + pfad + "' hat nicht die Indizes seiner Gruppen und kann nicht "
                                     "sortiert werden.");
        }
        GroupTree* ebene = &baeume[id.getUsb()];
        DataGroupNode* knoten = nullptr;
        std::string q;
        for (std::size_t i = 0; i + 1 < indizes.size(); ++i) {
            q += "/" + teile[i];
            knoten = &instanz((*ebene)[q], q, indizes[i]);
            ebene = &knoten->untergruppen;
        }
        if (feld) {
            knoten->felder.emplace(std::make_pair(pfad, indizes.back()), DataFieldNode(pfad, indizes.back(), wert));
        } else {
            DataGroupNode& gruppe = instanz((*ebene)[pfad], pfad, indizes.back());
            // The first non-empty value of a group wins; later ones for the same instance are
            // dropped.
            if (!wert.empty() && gruppe.wert.empty()) gruppe.wert = wert;
        }
    }
    return baeume;
}

void AbstractSorter::sortiere(std::map<std::string, std::vector<DataGroupNode>>& ebene, const SortInfo& info) {
    for (auto& eintrag : ebene) {
        std::vector<DataGroupNode>& v = eintrag.second;
        const auto kriterien = info.find(eintrag.first);
        // Instances are renumbered only when the group has criteria; the recursion below still
        // reaches the subgroups of unsorted groups.
        if (kriterien != info.end() && !kriterien->second.empty()) {
            std::sort(v.begin(), v.end(), DataGroupNodeComparator(eintrag.first, &kriterien->second, meta_));
            nummeriere(v);
        }
        for (DataGroupNode& knoten : v) sortiere(knoten.untergruppen, info);
    }
}

const SortInfo& StandardSorter::getSortInfo() const { return meta_->getSortInfo(); }

bool StandardSorter::isSortierbar(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis, ILogger* logger) {
    if (info.empty()) return false;
    ValidatorInternDummy ohneRegeln;
    WexaLoggerImpl wexaLogger(logger);
    CheckCommand pruefung(&ohneRegeln, meta_, &wexaLogger, daten);
    WexaErgebnisImpl wexaErgebnis(ergebnis);
    pruefung.checkFormal(nullptr, wexaErgebnis);
    return ergebnis->count(1) + ergebnis->count(0) < 1;
}

void StandardSorter::nummeriere(std::vector<DataGroupNode>& gruppen) {
    // Example: three sorted instances get 1, 2 and 3, whatever their old numbers.
    for (std::size_t i = 0; i < gruppen.size(); ++i) gruppen[i].nummer = static_cast<int>(i) + 1;
}

} // namespace varnokrules_35_0
