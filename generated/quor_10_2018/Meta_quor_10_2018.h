#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/MetaDatenartVZApp.h"

namespace varnokrules_35_0 {
class MetaDataValidierungIntern;
}

namespace quor_10_2018 {

// The metadata of data kind 10, assessment year 2018: a process-wide instance built once from
// the generated tables, answering the data-kind interface through the model it embeds. After
// construction it is only read, so every thread may use it at once.
class Meta_quor_10_2018 : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    // The one instance, built on the first call. A failed construction propagates and the next
    // call tries again; concurrent first callers all receive the one instance.
    static Meta_quor_10_2018* getInstance();

    // A generator property by exact key: texts as std::string, "Dezimaltrenner" as char, flags
    // as bool, "AppVersion" and "MaxAnzahlUSB" as empty values. Needs no instance. Throws
    // std::runtime_error "Der Schlüssel wird nicht unterstützt!" for any other key.
    static boost::any getProperty(const std::string& key);

    ~Meta_quor_10_2018() override;
    Meta_quor_10_2018(const Meta_quor_10_2018&) = delete;
    Meta_quor_10_2018& operator=(const Meta_quor_10_2018&) = delete;

    // The keys of the embedded model.
    const std::set<std::string>& getSchluessel() const override;
    // The data-kind name of the embedded model.
    const std::string& getName() const override;
    // The embedded model's value for the key.
    const boost::any& getWert(const std::string& key) const override;
    // The embedded model's answer to a keyed lookup with parameters.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    // Always false.
    bool isFlag5() const override;
    // The embedded model's field by path or field id, or null.
    const varnokrules_35_0::IMetaFeld* findFeld(const std::string& name) const override;
    // True: the one instance lives until the process ends and is only read.
    bool bleibtBisProzessende() const override { return true; }

    // The validation view of the embedded model, holding the legal character set; not owned.
    varnokrules_35_0::MetaDataValidierungIntern* getMetaDataValidierung() const;

private:
    Meta_quor_10_2018();

    varnokrules_35_0::MetaDatenartVZApp meta_;
};

} // namespace quor_10_2018
