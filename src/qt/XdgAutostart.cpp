/*
 * Switches starting at login on and off by writing or deleting one desktop entry, and reads that
 * file back to tell the state. enable() builds the Exec value first, so a path that cannot be
 * expressed leaves the disk untouched. Both enable() and disable() return nothing on success and a
 * message on failure.
 */
#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace mewlark::qt {

XdgAutostart::XdgAutostart(std::filesystem::path entry, std::filesystem::path program)
    : entry_(std::move(entry)), program_(std::move(program)) {}

bool XdgAutostart::enabled() const {
    QFile file(QString::fromStdString(entry_.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Keys count only inside the main group, so a Hidden line under another heading is
        // ignored.
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.section('=', 0, 0).trimmed() == "Hidden" &&
                 line.section('=', 1).trimmed() == "true")
            return false;
    }
    return true;
}

std::optional<QString> XdgAutostart::execValue(const std::filesystem::path& program) {
    const QString path = QString::fromStdString(program.string());
    // Readers undo two layers of escaping: a$b is written as a\\$b, a single backslash becomes
    // four, and 50% becomes 50%%.
    QString quoted;
    for (const QChar c : path) {
        // A line break, for one, would end the Exec line early.
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
        // Inside quotes these four need a backslash; the value's own escaping doubles it.
        if (c == '"' || c == '`' || c == '$')
            quoted += "\\\\";
        else if (c == '\\')
            quoted += "\\\\\\";
        quoted += c;
        // A lone % would start a field code.
        if (c == '%')
            quoted += '%';
    }
    return '"' + quoted + '"';
}

std::optional<std::string> XdgAutostart::enable() {
    const auto exec = execValue(program_);
    if (!exec)
        return "The program's path " + program_.string() + " cannot be started from an entry.";
    const QString entry = QString::fromStdString(entry_.string());
    if (!QDir().mkpath(QString::fromStdString(folder().string())))
        return "The folder could not be made.";
    // The text goes to a temporary file that replaces the entry on commit(), so a failed write
    // leaves the old entry as it was.
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString().toStdString();
    QTextStream out(&file);
    // No Hidden key is written, so enabling also brings back an entry that had been hidden.
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Mewlark\n"
        << "Comment=A pixel-art pet that lives on your desktop\n"
        << "Exec=" << *exec << "\n"
        << "Icon=mewlark\n"
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    // Text still in the stream's buffer has to reach the file before commit() puts it in place.
    out.flush();
    if (!file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> XdgAutostart::disable() {
    QFile file(QString::fromStdString(entry_.string()));
    // An entry that does not exist is already off and counts as success.
    if (file.exists() && !file.remove())
        return file.errorString().toStdString();
    return std::nullopt;
}

} // namespace mewlark::qt
