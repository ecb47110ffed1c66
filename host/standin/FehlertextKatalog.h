#pragma once
#include "host/iface/IFehlertextKatalog.h"

#include <map>
#include <mutex>
#include <string>

namespace quor::plugin2::standin {

// The stand-in host's catalogue of finding texts. It starts with the texts of
// the findings that the plug-in's checks report (see FehlertextKatalog.cpp)
// and takes further texts with setText.
class QUOR_HOST_API FehlertextKatalog : public iface::IFehlertextKatalog {
public:
    FehlertextKatalog();
    // The text of the id; for an id without text "Zu der Fehlernummer <id> ist kein Fehlertext hinterlegt.".
    std::string getText(int id) const override;
    // Adds or replaces the text of an id.
    void setText(int id, const std::string& text);

private:
    mutable std::mutex mutex_;
    std::map<int, std::string> texte_;
};

} // namespace quor::plugin2::standin
