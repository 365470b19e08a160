// The command line: read into options, and tried on the programs themselves as
// a player runs them (with a settings folder of the test's own), against a peer
// on loopback that checks what comes over the wire.
#include <QHostAddress>
#include <QProcess>
#include <utility>
#include <vector>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/StartOptions.h"
#include "support/FreePort.h"

namespace {

using game::StartOptions;

struct OptionsCase {
    const char* name;
    QStringList arguments;
    int exitCode; // -1: the game starts
    StartOptions::Begin begin;
    QString host;
    QString playerName;
    // A run that ends: how the first line it prints on the standard output
    // begins, for 0; the line it prints on the standard error, for 2.
    std::string said = "";
};

class Options : public ::testing::TestWithParam<OptionsCase> {};

// A wrong command line, as GNU programs say it: what is wrong, then where to
// read more, and nothing on the standard output.
TEST_P(Options, AreReadOrEndTheRun)
{
    const OptionsCase& c = GetParam();
    int exitCode = -1;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto options = game::readStartOptions(QStringList{"/usr/games/harrowtide"} + c.arguments, exitCode);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, c.exitCode);
    ASSERT_EQ(options.has_value(), c.exitCode == -1);
    if (!options) {
        if (c.exitCode == 0) {
            EXPECT_EQ(out.substr(0, c.said.size()), c.said) << out;
            EXPECT_EQ(error, "");
        } else {
            EXPECT_EQ(error, c.said + "\nTry 'harrowtide --help' for more information.\n");
            EXPECT_EQ(out, "");
        }
        return;
    }
    EXPECT_EQ(out + error, "");
    EXPECT_EQ(options->begin, c.begin);
    EXPECT_EQ(options->host, c.host);
    EXPECT_EQ(options->name, c.playerName);
}

using Begin = StartOptions::Begin;
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Options,
    ::testing::Values(OptionsCase{"None", {}, -1, Begin::AtGameType, "", ""},
                      OptionsCase{"Serve", {"--serve"}, -1, Begin::Serving, "", ""},
                      OptionsCase{"ConnectWithAName", {"--connect", "castle.example", "--name", "Ben"}, -1,
                                  Begin::Joining, "castle.example", "Ben"},
                      OptionsCase{"ConnectWithEquals", {"--connect=10.0.0.7"}, -1, Begin::Joining, "10.0.0.7", ""},
                      OptionsCase{"Help", {"--help"}, 0, Begin::AtGameType, "", "", "Usage: "},
                      OptionsCase{"ShortHelp", {"-h"}, 0, Begin::AtGameType, "", "", "Usage: "},
                      OptionsCase{"Version", {"--version"}, 0, Begin::AtGameType, "", "", "harrowtide " HARROWTIDE_VERSION},
                      OptionsCase{"ShortVersion", {"-v"}, 0, Begin::AtGameType, "", "", "harrowtide " HARROWTIDE_VERSION},
                      OptionsCase{"UnknownOption", {"--fleet=big"}, 2, Begin::AtGameType, "", "",
                                  "harrowtide: Unknown option 'fleet'."},
                      OptionsCase{"ConnectWithoutAHost", {"--connect"}, 2, Begin::AtGameType, "", "",
                                  "harrowtide: Missing value after '--connect'."},
                      OptionsCase{"ConnectToNothing", {"--connect", " "}, 2, Begin::AtGameType, "", "",
                                  "harrowtide: --connect needs the server's name or address."},
                      OptionsCase{"ServeAndConnect", {"--serve", "--connect", "x"}, 2, Begin::AtGameType, "", "",
                                  "harrowtide: Either --serve or --connect, not both."},
                      OptionsCase{"AnEmptyName", {"--name", ""}, 2, Begin::AtGameType, "", "", "harrowtide: --name needs a name."},
                      OptionsCase{"AStrayArgument", {"castle.example"}, 2, Begin::AtGameType, "", "",
                                  "harrowtide: Unexpected argument 'castle.example'."}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

// --help ends with where to report a fault; --version names the program in lower
// case, then its copyright, licence and the disclaimer of warranty.
TEST(HelpAndVersion, EndWithTheReportAddressAndTheLicence)
{
    int exitCode = -1;
    testing::internal::CaptureStdout();
    (void)game::readStartOptions({"harrowtide", "--help"}, exitCode);
    const QString help = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(help.endsWith("\n\nReport bugs to <dev@harrowtide.invalid>.\n")) << help.toStdString();
    for (const char* option : {"-h, --help", "-v, --version", "--serve", "--connect <HOST>", "--name <NAME>", "--level <LEVEL>"})
        EXPECT_TRUE(help.contains(option)) << option;

    testing::internal::CaptureStdout();
    (void)game::readStartOptions({"harrowtide", "--version"}, exitCode);
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n');
    ASSERT_EQ(lines.size(), 6) << lines.join('|').toStdString(); // five lines and the end of the last
    EXPECT_EQ(lines[0], "harrowtide " HARROWTIDE_VERSION);
    EXPECT_EQ(lines[1], "Copyright (C) 2026 The Harrowtide developers");
    EXPECT_TRUE(lines[2].startsWith("License GPL-3.0-or-later: GNU GPL version 3 or later"));
    EXPECT_EQ(lines[4], "There is NO WARRANTY, to the extent permitted by law.");
}

// The computer's level for this run, in any case of letters; none: as remembered.
TEST(LevelOption, NamesALevelOrIsWrong)
{
    const std::pair<QStringList, std::optional<ai::Level>> known[] = {
        {{}, std::nullopt},
        {{"--level", "easy"}, ai::Level::Easy},
        {{"--level=Normal"}, ai::Level::Normal},
        {{"--level", "HARD", "--serve"}, ai::Level::Hard},
    };
    for (const auto& [arguments, level] : known) {
        int exitCode = -1;
        const auto options = game::readStartOptions(QStringList{"harrowtide"} + arguments, exitCode);
        ASSERT_TRUE(options) << arguments.join(' ').toStdString();
        EXPECT_EQ(options->level, level) << arguments.join(' ').toStdString();
    }
    for (const QStringList& wrong : {QStringList{"--level", "expert"}, QStringList{"--level"}, QStringList{"--level="}}) {
        int exitCode = -1;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(game::readStartOptions(QStringList{"harrowtide"} + wrong, exitCode)) << wrong.join(' ').toStdString();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 2);
        EXPECT_NE(said.find("level"), std::string::npos) << said;
    }
}

// A program run as a player runs it, with settings of the test's own.
class Program : public ::testing::Test {
protected:
    // In English unless `locale` names the desktop's language.
    void run(const QString& program, const QStringList& arguments,
             const std::vector<std::pair<QString, QString>>& locale = {{"LANG", "C.UTF-8"}})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", settings.path());
        environment.insert("XDG_DATA_HOME", settings.path()); // the record of games too
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(variable);
        for (const auto& [variable, value] : locale)
            environment.insert(variable, value);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    // Ends a program that would otherwise wait for its player.
    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QTemporaryDir settings;
    QProcess process;
};

TEST_F(Program, HelpAndVersionPrintAndEndWithoutAWindow)
{
    ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_PROGRAM, {"--help"}));
    ASSERT_TRUE(process.waitForFinished(10000)) << "no window waits for a player";
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = process.readAllStandardOutput();
    for (const char* option : {"--serve", "--connect <HOST>", "--name <NAME>", "--version"})
        EXPECT_TRUE(help.contains(option)) << option;

    ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_PROGRAM, {"--version"}));
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(QString(process.readAllStandardOutput()).startsWith("harrowtide 1."));
}

TEST_F(Program, AWrongCommandLineSaysWhatIsWrongAndWhereToReadMoreAndFails)
{
    const std::pair<QStringList, QString> wrong[] = {
        {{"--fleet=big"}, "harrowtide: Unknown option 'fleet'.\n"},
        {{"--connect"}, "harrowtide: Missing value after '--connect'.\n"},
    };
    for (const auto& [arguments, what] : wrong) {
        ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_PROGRAM, arguments));
        ASSERT_TRUE(process.waitForFinished(10000)) << "no window waits for a player";
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_EQ(QString(process.readAllStandardError()), what + "Try 'harrowtide --help' for more information.\n");
    }
}

// The desktop's language, as gettext takes it: LANGUAGE first, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set; English for "C" and for a language
// with no catalogue.
TEST_F(Program, SpeaksTheLanguageOfTheDesktopsLocale)
{
    const QString english = "Wait at once for a client to join on port 1234.";
    const QString german = "Sofort auf Port 1234 warten, bis ein Client beitritt.";
    const QString french = "Attendre dès le lancement qu'un client se connecte sur le port 1234.";
    const struct {
        std::vector<std::pair<QString, QString>> locale;
        QString expected;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, german},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, french},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, french},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, german},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:fr"}}, french},
        {{{"LANG", "es_ES.UTF-8"}}, english},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, english},
    };
    for (const auto& row : cases) {
        QStringList locale;
        for (const auto& [variable, value] : row.locale)
            locale << variable + "=" + value;
        SCOPED_TRACE(locale.join(' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_PROGRAM, {"--help"}, row.locale));
        ASSERT_TRUE(process.waitForFinished(10000));
        const QString help = QString::fromUtf8(process.readAllStandardOutput()).simplified(); // unwrapped
        EXPECT_TRUE(help.contains(row.expected)) << help.toStdString();
        EXPECT_TRUE(help.contains("--serve")) << "options keep their names";
    }
}

// What a peer reads from the program until `wanted` has come, or nothing more comes.
QByteArray readUntil(QTcpSocket& peer, const QByteArray& wanted)
{
    QByteArray heard;
    QTest::qWaitFor([&] {
        heard += peer.readAll();
        return heard.contains(wanted);
    }, 10000);
    return heard;
}

// --connect joins the server at once, --name answers the name prompt ahead: the
// program greets the peer and gives the name with no box in between. (The test
// program takes the port after the options, as the game's own is fixed.)
TEST_F(Program, ConnectJoinsAServerAtOnceUnderTheNameGiven)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_FIXED_GAME, {"--connect", "127.0.0.1", "--name", "Ben",
                                                        QString::number(server.serverPort())}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 10000));
    QTcpSocket* peer = server.nextPendingConnection();
    EXPECT_TRUE(readUntil(*peer, "Status:Connected").contains("Status:Connected"));
    peer->write("Status:Gotit");
    EXPECT_TRUE(readUntil(*peer, "User:Ben").contains("User:Ben"));
}

// --serve waits for a client at once.
TEST_F(Program, ServeWaitsForAClientAtOnceUnderTheNameGiven)
{
    const quint16 port = testing_support::freePort();
    ASSERT_NO_FATAL_FAILURE(run(HARROWTIDE_FIXED_GAME, {"--serve", "--name", "Anna", QString::number(port)}));
    QTcpSocket peer;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        peer.abort();
        peer.connectToHost(QHostAddress::LocalHost, port);
        return peer.waitForConnected(200);
    }, 10000));
    peer.write("Status:Connected");
    const QByteArray heard = readUntil(peer, "User:Anna");
    EXPECT_TRUE(heard.contains("Status:Gotit"));
    EXPECT_TRUE(heard.contains("User:Anna"));
}

} // namespace
