#pragma once
// The help file (TRELX2E.HLP): the panels that the help tables name, by number, the panel that
// the program asks for by name ("PROGRAM") and a contents panel. It is built from the help source
// in resources/ at build time and lies beside the program.
//
// The file is text. A header line, the contents line, then each panel as a line giving its
// number, its name ("-" for none), the length of its body in bytes and its title, followed by the
// body and a line feed; a last line "end" closes it:
//
//   TRELX-HLP 1
//   contents 1
//   panel 100 - 412 The main window
//   <body: 412 bytes of HTML>
//   end
//
// Bodies are HTML fragments in UTF-8. A link to another panel is written href="panel:NNN".

#include <string>
#include <string_view>
#include <vector>

struct HelpPanel {
    int number = 0;
    std::string name; // empty for a panel reached only by number
    std::string title;
    std::string body; // HTML
};

class HelpFile {
public:
    // Reads the file at `path`. A missing, unreadable or damaged file gives a HelpFile with no
    // panels whose error() says what is wrong.
    static HelpFile read(const std::string& path);
    // Finds `fileName` in `directory` when one is given, else in the program's own directory,
    // then in the current directory, and reads it.
    static HelpFile open(const std::string& fileName, const std::string& directory = {});
    // Reads the file from its bytes; `origin` names it in an error text.
    static HelpFile parse(std::string_view bytes, const std::string& origin = "help file");

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The panel of that number or name; null when the file holds none.
    const HelpPanel* panel(int number) const;
    const HelpPanel* panelNamed(std::string_view name) const;
    // The contents panel; null only when the file could not be read.
    const HelpPanel* contents() const;
    // Every panel in the order of the file.
    const std::vector<HelpPanel>& panels() const { return panels_; }

private:
    std::vector<HelpPanel> panels_;
    int contents_ = 0;
    std::string error_;
};

// The bytes of a help file holding `panels`, whose contents panel is number `contents`. Titles
// must not hold a line feed and names no blank; the help compiler sees to that.
std::string helpFileBytes(const std::vector<HelpPanel>& panels, int contents);
