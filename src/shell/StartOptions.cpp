/*
 * Turns the command line into a StartOptions, or into printed text and an exit code. The options
 * are declared first, then checked in a fixed order: a line that does not parse, help, version,
 * arguments that do not go together, and last the values one by one. Each early return gives
 * nullopt with exitCode set; when options are returned, exitCode is left as the caller had it.
 */
#include "shell/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "game/ComputerLevels.h"

namespace game {
namespace {

void print(std::FILE* stream, const QString& text)
{
    // fputs takes the text as it is, so a % in a user's argument is printed and not read as a
    // format.
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

// As GNU programs have it: the name and version, the copyright and the licence
// with its disclaimer of warranty.
QString versionText()
{
    // The two macros must be string literals, since they are joined to the text around them at
    // compile time. This part is not translated; the licence sentences are.
    return QStringLiteral("harrowtide " HARROWTIDE_VERSION "\nCopyright (C) " HARROWTIDE_COPYRIGHT "\n") +
           QCoreApplication::translate("StartOptions",
                                       "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                       "This is free software: you are free to change and redistribute it.\n"
                                       "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace

std::optional<StartOptions> readStartOptions(const QStringList& arguments, int& exitCode,
                                             const QString& positionalName)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("StartOptions", "A naval battle for one player against the computer, or two over the network."));
    // Qt's own options are not taken (the display is opened with none), so the
    // help lists only the game's; --version is ours too, for its words in the
    // game's mood and its GNU-style text.
    const QCommandLineOption help(QStringList{"h", "help"}, QCoreApplication::translate("StartOptions", "Display this help and exit."));
    const QCommandLineOption version(QStringList{"v", "version"}, QCoreApplication::translate("StartOptions", "Display version information and exit."));
    parser.addOptions({help, version});
    const QCommandLineOption serve("serve", QCoreApplication::translate("StartOptions", "Wait at once for a client to join on port 1234."));
    const QCommandLineOption join("connect", QCoreApplication::translate("StartOptions", "Join the server HOST at once."),
                                  QCoreApplication::translate("StartOptions", "HOST"));
    const QCommandLineOption name("name", QCoreApplication::translate("StartOptions", "Play under NAME instead of being asked for it."),
                                  QCoreApplication::translate("StartOptions", "NAME"));
    const QCommandLineOption level("level", QCoreApplication::translate("StartOptions", "Play against the computer at LEVEL: easy, normal or hard."),
                                   QCoreApplication::translate("StartOptions", "LEVEL"));
    parser.addOptions({serve, join, name, level});
    // This only shapes the help, where a name of "port" appears as [port]. Whether such arguments
    // are accepted is decided after parsing.
    if (!positionalName.isEmpty())
        parser.addPositionalArgument(positionalName, "", "[" + positionalName + "]");

    // What is wrong and where to read more, under the name the program was run
    // by, as GNU programs say it; the whole help would bury the one line that matters.
    const QString program = arguments.isEmpty() ? QStringLiteral("harrowtide") : QFileInfo(arguments.first()).fileName();
    // Prints, sets the code and yields the nullopt for the caller's return statement. Run as
    // /usr/bin/harrowtide, the message starts with "harrowtide: ".
    auto wrong = [&](const QString& what) {
        print(stderr, program + ": " + what + "\n" +
                          QCoreApplication::translate("StartOptions", "Try '%1 --help' for more information.").arg(program) + "\n");
        exitCode = 2;
        return std::nullopt;
    };
    // parse only reports an error, where process would print it and end the program itself.
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    // Help and version come before the other checks, so --help --serve --connect x still prints
    // the help and exits with 0.
    if (parser.isSet(help)) {
        print(stdout, parser.helpText() + "\n" +
                          QCoreApplication::translate("StartOptions", "Report bugs to <%1>.").arg(HARROWTIDE_BUG_ADDRESS) + "\n");
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        print(stdout, versionText());
        exitCode = 0;
        return std::nullopt;
    }
    if (positionalName.isEmpty() && !parser.positionalArguments().isEmpty())
        return wrong(QCoreApplication::translate("StartOptions", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(serve) && parser.isSet(join))
        return wrong(QCoreApplication::translate("StartOptions", "Either --serve or --connect, not both."));

    StartOptions options;
    // Empty unless the caller named positional arguments, for the check above has turned the
    // others away.
    options.positional = parser.positionalArguments();
    if (parser.isSet(serve))
        options.begin = StartOptions::Begin::Serving;
    if (parser.isSet(join)) {
        options.begin = StartOptions::Begin::Joining;
        // Trimmed first, so that a host of blanks counts as none.
        options.host = parser.value(join).trimmed();
        if (options.host.isEmpty())
            return wrong(QCoreApplication::translate("StartOptions", "--connect needs the server's name or address."));
    }
    options.name = parser.value(name).trimmed();
    // An empty name without --name is right and leaves the prompt to ask; isSet tells the two
    // cases apart.
    if (parser.isSet(name) && options.name.isEmpty())
        return wrong(QCoreApplication::translate("StartOptions", "--name needs a name."));
    if (parser.isSet(level)) {
        // " Hard " is looked up as "hard", while the message below shows the value as it was
        // typed.
        options.level = ComputerLevels::fromWord(parser.value(level).trimmed().toLower());
        if (!options.level)
            return wrong(QCoreApplication::translate("StartOptions", "Unknown level '%1': easy, normal or hard.").arg(parser.value(level)));
    }
    return options;
}

} // namespace game
