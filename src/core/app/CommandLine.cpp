/*
 * Turns the command line into a request or one error message, and holds the version and help
 * texts. Parser walks the arguments once: a command takes its values from the arguments after it,
 * and modifiers are noted on the way. Whether the modifiers suit the command is checked after the
 * walk, so they may stand before or after it. The first error ends the parse and is the one
 * reported.
 */
#include "app/CommandLine.h"

#include "platform/DebugLog.h"

#include <array>

#ifndef MEWLARK_VERSION
#error "the build sets MEWLARK_VERSION to the project's version"
#endif

namespace mewlark::CommandLine {

namespace {

// One spelling of a command; values is how many arguments it must be given.
struct CommandOption {
    std::string_view name;
    Command command;
    int values;
    std::string_view what; // the values, for "needs ..."
};

// Two spellings of one command share a Command value, which lets them appear together. Keep the
// size equal to the rows: a missing row would leave an entry with an empty name, which an empty
// argument would match.
constexpr std::array<CommandOption, 8> commandOptions{{
    {"--help", Command::help, 0, ""},
    {"-h", Command::help, 0, ""},
    {"--version", Command::version, 0, ""},
    {"-V", Command::version, 0, ""},
    {"--check-pack", Command::checkPack, 1, "a pack folder"},
    {"--new-pack", Command::newPack, 1, "a folder to make"},
    {"--preview-pack", Command::previewPack, 2, "a pack folder and a PNG file to write"},
    {"--add-pet", Command::addPet, 1, "a .zip file or a pack folder"},
}};

// Options Qt reads on X11; they work as they always did.
constexpr std::array<std::string_view, 6> toolkitOptions{"-display",   "--display", "-platform",
                                                         "--platform", "-session",  "--session"};

std::string seeHelp(const std::string& text) {
    return "mewlark: " + text + " (see mewlark --help)";
}

// Arguments may hold anything; the message stays one line.
std::string inQuotes(std::string_view text) {
    return "'" + escapedForLog(text) + "'";
}

// "pip/" names the folder pip, whose name the pack takes.
std::filesystem::path withoutTrailingSlash(const std::filesystem::path& path) {
    // The root "/" has no file name either, but also no relative part, so it is returned unchanged
    // instead of being cut.
    return path.has_filename() || !path.has_relative_path() ? path : path.parent_path();
}

class Parser {
  public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    Parsed run() {
        // next() moves index_ on as well, so an argument taken as a value is not read again as an
        // option.
        for (index_ = 0; index_ < arguments_.size() && error_.empty(); ++index_)
            take(arguments_[index_]);
        if (error_.empty())
            checkModifiers();
        // On failure the half-filled request is dropped and just the message is returned.
        if (!error_.empty())
            return {std::nullopt, error_};
        return {request_, {}};
    }

  private:
    void take(const std::string& argument) {
        // --option=value reads as --option value.
        std::string name = argument;
        std::optional<std::string> attached;
        // Only the first "=" splits, so --check-pack=a=b gives the value "a=b". Short options are
        // not split: -h=x ends up as an unknown option.
        if (auto equals = argument.find('='); argument.starts_with("--") && equals != npos) {
            name = argument.substr(0, equals);
            attached = argument.substr(equals + 1);
        }
        for (const auto& option : commandOptions)
            if (name == option.name)
                return takeCommand(option, attached);
        if (name == "--json" || name == "--replace") {
            if (attached)
                return fail(name + " takes no value");
            (name == "--json" ? request_.json : request_.replace) = true;
            modifiers_.push_back(name);
            return;
        }
        if (name == "--from") {
            // An attached value wins, and the next argument is then left for the loop.
            auto value = attached ? attached : next();
            if (!value)
                return fail(seeHelp("--from needs cat or dog"));
            if (*value != "cat" && *value != "dog")
                return fail("mewlark: --from takes cat or dog, not " + inQuotes(*value));
            request_.from = *value;
            modifiers_.push_back(name);
            return;
        }
        // The value is checked for and stepped over but not kept; otherwise it would be reported
        // as an unexpected argument.
        for (auto option : toolkitOptions)
            if (name == option) {
                if (!attached && !next())
                    fail(seeHelp(name + " needs a value"));
                return;
            }
        // A lone "-" is not an option and falls through to the unexpected argument below.
        if (argument.starts_with("-") && argument != "-")
            return fail(seeHelp("unknown option " + inQuotes(argument)));
        fail(seeHelp("unexpected argument " + inQuotes(argument)));
    }

    void takeCommand(const CommandOption& option, std::optional<std::string> attached) {
        // --help with -h passes, since both mean the same command; --help with --version fails.
        // Repeating a command is allowed, and its later values replace the earlier ones.
        if (command_ && *command_ != option.name && request_.command != option.command)
            return fail("mewlark: " + std::string(option.name) + " and " + *command_ +
                        " cannot be used together");
        command_ = std::string(option.name);
        request_.command = option.command;
        if (option.values == 0 && attached)
            return fail("mewlark: " + std::string(option.name) + " takes no value");
        std::vector<std::string> values;
        if (attached)
            values.push_back(*attached);
        // An attached value counts as the first, so --preview-pack=DIR OUT.png takes just one more
        // argument here.
        while (int(values.size()) < option.values) {
            auto value = next();
            if (!value)
                return fail(
                    seeHelp(std::string(option.name) + " needs " + std::string(option.what)));
            values.push_back(*value);
        }
        // Indexing is safe because the loop above returns unless it has gathered every value.
        if (option.values >= 1)
            request_.pack = withoutTrailingSlash(values[0]);
        if (option.values >= 2)
            request_.output = values[1];
    }

    // The next argument as a value; one that looks like an option is not taken.
    std::optional<std::string> next() {
        if (index_ + 1 >= arguments_.size())
            return std::nullopt;
        const std::string& value = arguments_[index_ + 1];
        // Only two dashes count as an option here, so a folder named -pip can be a value. A
        // refused argument stays unread, and the caller reports the missing value.
        if (value.starts_with("--") || value.empty())
            return std::nullopt;
        ++index_;
        return value;
    }

    // --json, --replace and --from each belong to one command.
    void checkModifiers() {
        // Help and version accept any modifier and ignore it.
        if (request_.command == Command::help || request_.command == Command::version)
            return;
        for (const auto& modifier : modifiers_) {
            // modifiers_ holds no names but these three, so the last branch is --from.
            const Command owner = modifier == "--json"      ? Command::checkPack
                                  : modifier == "--replace" ? Command::addPet
                                                            : Command::newPack;
            if (request_.command != owner) {
                const std::string_view ownerName = owner == Command::checkPack ? "--check-pack"
                                                   : owner == Command::addPet  ? "--add-pet"
                                                                               : "--new-pack";
                return fail(seeHelp(modifier + " goes with " + std::string(ownerName)));
            }
        }
    }

    // Keeps the first error. It returns nothing, so callers can report and leave in one statement.
    void fail(std::string error) {
        if (error_.empty())
            error_ = std::move(error);
    }

    static constexpr auto npos = std::string::npos;
    // A reference, not a copy: the list must outlive the parser, as it does in parse().
    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
    Request request_;
    // The spelling last used, kept for the message: --help -V reports "-V and --help cannot be
    // used together".
    std::optional<std::string> command_;
    std::vector<std::string> modifiers_;
    std::string error_;
};

} // namespace

Parsed parse(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

std::string_view version() {
    // The macro has to be a string literal, whose storage lasts the whole run, so the returned
    // view stays valid.
    return MEWLARK_VERSION;
}

std::string versionText() {
    return "mewlark " + std::string(version()) + "\n";
}

std::string helpText() {
    // Written by hand, not made from commandOptions, so a new option or a changed value has to be
    // entered here too. The raw string keeps its line breaks and spaces exactly as they stand.
    return R"(Usage: mewlark [OPTION]...
A pixel-art cat or dog that lives on your desktop. Without options Mewlark starts the pet;
started again, it brings the running pet to the pointer.

Making pets:
  --check-pack DIR [--json]     read the pack folder DIR as Mewlark does: every reason it would
                                be skipped, and warnings for its author; exit status 1 when it
                                would be skipped (--json: the same as JSON)
  --preview-pack DIR OUT.png    draw every pose of the pack, with and without the santa hat, on
                                light and dark, into the contact sheet OUT.png
  --new-pack DIR [--from cat|dog]
                                start a new pack in the new folder DIR from a built-in pet
  --add-pet FILE.zip|DIR [--replace]
                                check a zipped pack (or a pack folder) and add it to your pets;
                                a running Mewlark shows it at once. --replace replaces an
                                installed pack of the same name

  -h, --help                    show this help and exit
  -V, --version                 show the version and exit

Environment:
  MEWLARK_DEBUG=1               write a debug log to standard output and run the launch
                                self-tests
  MEWLARK_MISCHIEF=SCENE        with the debug log on, stage this mischief scene first
  MEWLARK_HATPREVIEW=OUT.png    draw the current pet's poses in the santa hat into OUT.png
                                and exit

Your pets live in $XDG_DATA_HOME/Mewlark/Pets (~/.local/share/Mewlark/Pets), one folder each.
The manual page mewlark(1) describes the pack format.
)";
}

} // namespace mewlark::CommandLine
