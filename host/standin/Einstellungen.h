#pragma once
#include "host/iface/IEinstellungen.h"
#include "host/standin/SeltenGeaendert.h"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

namespace quor::plugin2::standin {

// A settings file that cannot be read or holds a malformed line.
class QUOR_HOST_API EinstellungenFehler : public std::runtime_error {
public:
    EinstellungenFehler(const std::string& text, int zeile);
    // Line number of the malformed line (from 1); 0 when the file itself failed.
    int getZeile() const { return zeile_; }

private:
    int zeile_;
};

// The stand-in host's settings: texts by key; integer and boolean reads
// interpret the text. Safe to use from several threads; reads share no lock,
// since the plug-in reads a setting for every rule it runs.
class QUOR_HOST_API Einstellungen : public iface::IEinstellungen {
public:
    // Answers 0 when the key's text is a whole decimal int.
    int getInt(const std::string& key, int* value) const override;
    // Answers 0; an absent key reads as the empty text, as an unset text
    // setting means "nothing given" to every caller.
    int getText(const std::string& key, std::string* value) const override;
    // Answers 0 when the key's text is "true", "false", "1" or "0".
    int getBool(const std::string& key, bool* value) const override;

    // Sets a text value, replacing an earlier one.
    void setText(const std::string& key, const std::string& value);
    // Sets an integer value, replacing an earlier one.
    void setInt(const std::string& key, int value);
    // Sets a boolean value ("true"/"false"), replacing an earlier one.
    void setBool(const std::string& key, bool value);
    // Removes every value.
    void clear();

    // Loads "key = value" lines: blanks around key and value are dropped, lines
    // starting with '#' and blank lines are skipped. Nothing is taken over when
    // a line is malformed (no '=', empty key, a key given twice): the error
    // names the source and the line number. Values replace earlier ones.
    void loadText(const std::string& text, const std::string& quelle);
    // loadText of a whole file; a file that cannot be read, is no regular
    // file or is larger than kMaxDateiGroesse raises with line 0. An empty
    // file holds no settings.
    void loadFile(const std::string& path);

    // Largest settings file that loadFile reads.
    static constexpr std::size_t kMaxDateiGroesse = std::size_t{1} << 20;

private:
    SeltenGeaendert<std::map<std::string, std::string>> werte_;
};

} // namespace quor::plugin2::standin
