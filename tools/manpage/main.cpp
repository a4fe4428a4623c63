// manpage: writes the game's manual page (section 6) from the README, so the two never tell
// different stories.  Usage: manpage README.md VERSION OUT.6
//
// The README's sections become the page's: the opening paragraph the description, the command
// line's block the synopsis and its list the options, the controls table, where the player's
// files are kept, and the renderer's variable. Only the Markdown the README uses is understood:
// paragraphs, lists one level deep, code blocks, two-column tables and inline code, bold and
// italics.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Headings whose text the page takes. A missing one stops the build: a README reorganised must
// say where the page's parts went.
constexpr const char* kCommandLine = "## Command line";
constexpr const char* kControls = "## Controls";
constexpr const char* kFiles = "## Where the game keeps your files";
constexpr const char* kRenderer = "### The renderer";

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines under `heading` up to the next heading of its level or above.
bool SectionOf(const Lines& readme, const std::string& heading, Lines& out) {
    const std::size_t level = heading.find(' ');
    bool inside = false, code = false;
    for (const std::string& line : readme) {
        if (StartsWith(line, "```")) code = !code;
        const std::size_t hashes = !code && StartsWith(line, "#") ? line.find(' ') : std::string::npos;
        if (inside && hashes != std::string::npos && hashes <= level) break;
        if (inside) out.push_back(line);
        if (!code && line == heading) inside = true;
    }
    return inside;
}

// Drops the lines from `heading` on (a subsection the page places elsewhere).
Lines Before(const Lines& lines, const std::string& heading) {
    Lines kept;
    for (const std::string& line : lines) {
        if (line == heading) break;
        kept.push_back(line);
    }
    return kept;
}

// Characters roff reads as its own, and the few typographic ones the README uses.
std::string Escaped(const std::string& text, bool code) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            out += "\\e";
        else if (c == '-' && code)
            out += "\\-";
        else if (StartsWith(text.substr(i), "\xE2\x80\x94"))
            out += "\\(em", i += 2;
        else if (StartsWith(text.substr(i), "\xE2\x80\x93"))
            out += "\\(en", i += 2;
        else if (StartsWith(text.substr(i), "\xE2\x80\xA6"))
            out += "\\&...", i += 2;
        else if (StartsWith(text.substr(i), "\xC3\x97"))
            out += "\\(mu", i += 1;
        else if (StartsWith(text.substr(i), "\xC3\xB7"))
            out += "\\(di", i += 1;
        else
            out += c;
    }
    return out;
}

// Inline Markdown: `code` in bold, **bold**, *italics*, [text](link) as its text.
std::string Inline(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bold =
            StartsWith(text.substr(i), "**") ? text.find("**", i + 2) : std::string::npos;
        if (text[i] == '`') {
            const std::size_t end = text.find('`', i + 1);
            if (end != std::string::npos) {
                out += "\\fB" + Escaped(text.substr(i + 1, end - i - 1), true) + "\\fR";
                i = end + 1;
                continue;
            }
        } else if (bold != std::string::npos) {
            out += "\\fB" + Inline(text.substr(i + 2, bold - i - 2)) + "\\fR";
            i = bold + 2;
            continue;
        } else if (text[i] == '*' && i + 1 < text.size() && text[i + 1] != ' ') {
            const std::size_t end = text.find('*', i + 1);
            if (end != std::string::npos) {
                out += "\\fI" + Inline(text.substr(i + 1, end - i - 1)) + "\\fR";
                i = end + 1;
                continue;
            }
        } else if (text[i] == '[') {
            const std::size_t close = text.find("](", i);
            const std::size_t end = close == std::string::npos ? close : text.find(')', close);
            if (end != std::string::npos) {
                out += Inline(text.substr(i + 1, close - i - 1));
                i = end + 1;
                continue;
            }
        }
        out += Escaped(std::string(1, text[i]), false);
        ++i;
    }
    // A line that begins with a dot or a quote would be read as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// A list item whose text opens with inline code and a colon ("`--seed N`: seeds ...") becomes a
// tagged paragraph under that tag; any other a bullet.
void Item(std::ostream& page, const std::string& text, bool nested) {
    const std::size_t colon = text.find(": ");
    if (!nested && text[0] == '`' && colon != std::string::npos) {
        page << ".TP\n" << Inline(text.substr(0, colon)) << "\n" << Inline(text.substr(colon + 2)) << "\n";
        return;
    }
    page << ".IP \\(bu 2\n" << Inline(text) << "\n";
}

// Paragraphs, lists (one level of nesting), code blocks, tables and subsections as roff.
void Body(std::ostream& page, const Lines& lines) {
    std::string text;     // the paragraph or list item being gathered
    int kind = 0;         // what `text` is: 0 paragraph, 1 item, 2 nested item
    bool nested = false;  // inside a nested list (.RS)
    bool code = false;
    auto flush = [&] {
        if (!text.empty()) {
            if (kind == 0)
                page << ".PP\n" << Inline(text) << "\n";
            else
                Item(page, text, kind == 2);
        }
        text.clear();
    };
    auto leaveNested = [&] {
        if (nested) page << ".RE\n";
        nested = false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (StartsWith(line, "```")) {
            flush();
            code = !code;
            page << (code ? ".PP\n.RS 4\n.nf\n" : ".fi\n.RE\n");
            continue;
        }
        if (code) {
            page << Escaped(line, true) << "\n";
            continue;
        }
        const std::string trimmed = Trim(line);
        if (trimmed.empty()) {
            flush();
            leaveNested();
            kind = 0;
        } else if (StartsWith(line, "### ")) {
            flush();
            leaveNested();
            page << ".SS " << Inline(line.substr(4)) << "\n";
            kind = 0;
        } else if (StartsWith(line, "|")) {
            // A two-column table: each row a tagged paragraph; the head and its rule are left out.
            flush();
            const bool head = i + 1 < lines.size() && StartsWith(lines[i + 1], "|---");
            if (head || StartsWith(line, "|---")) continue;
            const std::size_t middle = line.find('|', 1);
            const std::string left = Trim(line.substr(1, middle - 1));
            const std::string right = Trim(line.substr(middle + 1, line.rfind('|') - middle - 1));
            page << ".TP\n" << Inline(left) << "\n" << Inline(right) << "\n";
        } else if (StartsWith(line, "- ")) {
            flush();
            leaveNested();
            text = line.substr(2);
            kind = 1;
        } else if (StartsWith(line, "  - ")) {
            flush();
            if (!nested) page << ".RS\n";
            nested = true;
            text = line.substr(4);
            kind = 2;
        } else {
            text += (text.empty() ? "" : " ") + trimmed;
        }
    }
    flush();
    leaveNested();
}

// The synopsis: the command line's first code block, each line as it stands.
void Synopsis(std::ostream& page, const Lines& lines) {
    bool code = false;
    page << ".nf\n";
    for (const std::string& line : lines) {
        if (StartsWith(line, "```")) {
            if (code) break;
            code = true;
        } else if (code) {
            page << Escaped(line, true) << "\n";
        }
    }
    page << ".fi\n";
}

// The command line's text after its synopsis block.
Lines AfterFirstBlock(const Lines& lines) {
    Lines rest;
    int fences = 0;
    for (const std::string& line : lines) {
        if (fences >= 2) rest.push_back(line);
        if (StartsWith(line, "```")) ++fences;
    }
    return rest;
}

// The opening paragraph, under the title.
Lines Introduction(const Lines& readme) {
    Lines lines;
    for (std::size_t i = 1; i < readme.size() && !StartsWith(readme[i], "#"); ++i) {
        if (readme[i].empty() && !lines.empty()) break;
        if (!readme[i].empty()) lines.push_back(readme[i]);
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: manpage README.md VERSION OUT.6\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    Lines readme;
    for (std::string line; std::getline(in, line);) readme.push_back(line);
    Lines commandLine, controls, files, renderer;
    for (const auto& [heading, lines] : {std::pair{kCommandLine, &commandLine},
                                         {kControls, &controls},
                                         {kFiles, &files},
                                         {kRenderer, &renderer}}) {
        if (!SectionOf(readme, heading, *lines)) {
            std::fprintf(stderr, "manpage: %s has no \"%s\" section\n", argv[1], heading);
            return 1;
        }
    }
    std::ostringstream page;
    page << ".\\\" Made from README.md by tools/manpage; edit the README, not this page.\n"
         << ".TH QUORVANE 6 \"\" \"Quorvane " << argv[2]
         << "\" \"Games\"\n"
         // Paths and option names are long words: set the text ragged and never split a word.
         << ".ad l\n.nh\n"
         << ".SH NAME\nquorvane \\- a young cook and a steam-sprite win back the land's stolen food\n"
         << ".SH SYNOPSIS\n";
    Synopsis(page, commandLine);
    page << ".SH DESCRIPTION\n";
    Body(page, Introduction(readme));
    page << ".SH OPTIONS\n";
    Body(page, Before(AfterFirstBlock(commandLine), kRenderer));
    page << ".SH CONTROLS\n";
    Body(page, controls);
    page << ".SH FILES\n";
    Body(page, files);
    page << ".SH ENVIRONMENT\n";
    Body(page, renderer);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << page.str();
    if (!out.flush()) {
        std::fprintf(stderr, "manpage: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
