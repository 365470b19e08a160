#include "shell/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "game/ComputerLevels.h"

namespace game {
namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

std::optional<StartOptions> readStartOptions(const QStringList& arguments, int& exitCode,
                                             const QString& positionalName)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("StartOptions", "A naval battle for one player against the computer, or two over the network."));
    // Qt's own options are not taken (the display is opened with none), so the
    // help lists only the game's.
    const QCommandLineOption help(QStringList{"h", "help"}, QCoreApplication::translate("StartOptions", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption serve("serve", QCoreApplication::translate("StartOptions", "Wait at once for a client to join on port 1234."));
    const QCommandLineOption join("connect", QCoreApplication::translate("StartOptions", "Join the server HOST at once."),
                                  QCoreApplication::translate("StartOptions", "HOST"));
    const QCommandLineOption name("name", QCoreApplication::translate("StartOptions", "Play under NAME instead of being asked for it."),
                                  QCoreApplication::translate("StartOptions", "NAME"));
    const QCommandLineOption level("level", QCoreApplication::translate("StartOptions", "Play against the computer at LEVEL: easy, normal or hard."),
                                   QCoreApplication::translate("StartOptions", "LEVEL"));
    parser.addOptions({serve, join, name, level});
    if (!positionalName.isEmpty())
        parser.addPositionalArgument(positionalName, "", "[" + positionalName + "]");

    auto wrong = [&](const QString& what) {
        print(stderr, QCoreApplication::applicationName() + ": " + what + "\n\n" + parser.helpText());
        exitCode = 2;
        return std::nullopt;
    };
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n");
        exitCode = 0;
        return std::nullopt;
    }
    if (positionalName.isEmpty() && !parser.positionalArguments().isEmpty())
        return wrong(QCoreApplication::translate("StartOptions", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(serve) && parser.isSet(join))
        return wrong(QCoreApplication::translate("StartOptions", "Either --serve or --connect, not both."));

    StartOptions options;
    options.positional = parser.positionalArguments();
    if (parser.isSet(serve))
        options.begin = StartOptions::Begin::Serving;
    if (parser.isSet(join)) {
        options.begin = StartOptions::Begin::Joining;
        options.host = parser.value(join).trimmed();
        if (options.host.isEmpty())
            return wrong(QCoreApplication::translate("StartOptions", "--connect needs the server's name or address."));
    }
    options.name = parser.value(name).trimmed();
    if (parser.isSet(name) && options.name.isEmpty())
        return wrong(QCoreApplication::translate("StartOptions", "--name needs a name."));
    if (parser.isSet(level)) {
        options.level = ComputerLevels::fromWord(parser.value(level).trimmed().toLower());
        if (!options.level)
            return wrong(QCoreApplication::translate("StartOptions", "Unknown level '%1': easy, normal or hard.").arg(parser.value(level)));
    }
    return options;
}

} // namespace game
