// Builds the help file TRELX2E.HLP from its source at build time:
//
//   trelx_help_compiler SOURCE OUTPUT
//
// The source is text in the manner of IPF, the OS/2 help source. A line
//   :h1 res=NUMBER name=NAME.TITLE
// opens a panel (name= is optional), the lines up to the next one are its HTML body, and a line
// that begins with ".*" is a comment. The first panel is the contents. Every link
// href="panel:NUMBER" must name a panel of the source. Faults are reported as SOURCE:LINE: text
// and fail the build; the output is written whole or not at all.

#include "help_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct SourcePanel {
    HelpPanel panel;
    int line = 0;
};

struct Fault {
    int line;
    std::string text;
};

// ":h1 res=100 name=PROGRAM.Title" into number, name and title.
std::optional<HelpPanel> heading(const std::string& line) {
    static const std::regex pattern(R"(:h1 res=([1-9][0-9]{0,8})(?: name=([A-Za-z0-9_]+))?\.(.+))");
    std::smatch match;
    if (!std::regex_match(line, match, pattern)) {
        return std::nullopt;
    }
    HelpPanel panel;
    panel.number = std::stoi(match[1]);
    panel.name = match[2];
    panel.title = match[3];
    return panel;
}

std::vector<SourcePanel> readSource(std::istream& in) {
    std::vector<SourcePanel> panels;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with(".*")) {
            continue;
        }
        if (line.starts_with(":h1")) {
            const auto panel = heading(line);
            if (!panel) {
                throw Fault{number, "a heading reads :h1 res=NUMBER name=NAME.TITLE"};
            }
            panels.push_back({*panel, number});
        } else if (!panels.empty()) {
            panels.back().panel.body += line + "\n";
        } else if (!line.empty()) {
            throw Fault{number, "text before the first panel"};
        }
    }
    return panels;
}

void trimBody(std::string& body) {
    const std::size_t end = body.find_last_not_of(" \n");
    body.erase(end == std::string::npos ? 0 : end + 1);
}

void check(std::vector<SourcePanel>& panels) {
    if (panels.empty()) {
        throw Fault{1, "the source holds no panel"};
    }
    std::set<int> numbers;
    std::set<std::string> names;
    for (SourcePanel& source : panels) {
        trimBody(source.panel.body);
        if (source.panel.body.empty()) {
            throw Fault{source.line, "the panel has no text"};
        }
        if (!numbers.insert(source.panel.number).second) {
            throw Fault{source.line, "panel " + std::to_string(source.panel.number) + " again"};
        }
        if (!source.panel.name.empty() && !names.insert(source.panel.name).second) {
            throw Fault{source.line, "the name " + source.panel.name + " again"};
        }
    }
    static const std::regex link(R"(href="panel:([0-9]+)\")");
    for (const SourcePanel& source : panels) {
        const std::string& body = source.panel.body;
        for (std::sregex_iterator at(body.begin(), body.end(), link), end; at != end; ++at) {
            if (numbers.count(std::stoi((*at)[1])) == 0) {
                throw Fault{source.line,
                            "a link to panel " + (*at)[1].str() + ", which is not here"};
            }
        }
    }
}

void write(const std::string& bytes, const std::string& output) {
    const std::string temporary = output + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary);
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + output);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trelx_help_compiler SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1];
    try {
        std::ifstream in(source);
        if (!in) {
            throw std::runtime_error("cannot read " + source);
        }
        std::vector<SourcePanel> panels = readSource(in);
        check(panels);
        std::vector<HelpPanel> helpPanels;
        for (const SourcePanel& panel : panels) {
            helpPanels.push_back(panel.panel);
        }
        const std::string bytes = helpFileBytes(helpPanels, helpPanels.front().number);
        // What the program will read must read back as what was written.
        const HelpFile check = HelpFile::parse(bytes);
        if (!check.ok() || check.panels().size() != helpPanels.size()) {
            throw std::runtime_error("the help file does not read back: " + check.error());
        }
        write(bytes, argv[2]);
    } catch (const Fault& fault) {
        std::cerr << source << ":" << fault.line << ": " << fault.text << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "trelx_help_compiler: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
