#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Fleet.h"
#include "model/Shot.h"

namespace net {

// Every message is a command, a colon and a body; the command names the receiver
// dispatches on.
inline constexpr std::string_view kCommandUser = "User";
inline constexpr std::string_view kCommandShot = "Shot";
inline constexpr std::string_view kCommandResult = "Result";
inline constexpr std::string_view kCommandInfo = "Info";
inline constexpr std::string_view kCommandMessage = "Message";
inline constexpr std::string_view kCommandRemain = "Remain";

// Fixed texts.
inline constexpr std::string_view kStatusConnected = "Status:Connected";
inline constexpr std::string_view kStatusGotit = "Status:Gotit";
inline constexpr std::string_view kInfoReady = "Info:Ready";
// Our own extra message that settles who moves first when both players press Start
// before either's "Info:Ready" arrives. A peer that only knows the standard messages
// ignores it, as it ignores any Info body other than "Ready". Its body must not begin
// with "Ready", or the receiver could not tell it from "Info:Ready" joined to a message.
inline constexpr std::string_view kInfoTiebreak = "Info:Tiebreak";
// "I read framed messages." Each side sends it once, unframed, before it frames
// anything (see Framing.h). A peer that only knows the standard messages ignores it
// as it ignores the tiebreak; its body does not begin with "Ready" either.
inline constexpr std::string_view kInfoFrames = "Info:Frames";
// "Another game?" once a game has ended, from a side whose player wants one; when
// both have asked, a new game begins on the same connection. Framed, so never
// sent to a peer that does not frame; its body does not begin with "Ready".
inline constexpr std::string_view kInfoAgain = "Info:Again";
// Resuming a cut connection between two framing programs (see Framing.h): the
// connection's token, a reconnecting side's "Token,count of messages read", and
// the goodbye of a side that leaves for good. Framed, never sent to a standard peer.
inline constexpr std::string_view kInfoTokenPrefix = "Info:Token:";
inline constexpr std::string_view kInfoResumePrefix = "Info:Resume:";
inline constexpr std::string_view kInfoBye = "Info:Bye";
// In the heartbeat: "Info:Ack:" and the count of numbered messages read, so that
// the other side keeps only those still on their way.
inline constexpr std::string_view kInfoAckPrefix = "Info:Ack:";
inline constexpr std::size_t kTokenDigits = 32; // 128 bits in hex
// The Info bodies.
inline constexpr std::string_view kReadyBody = kInfoReady.substr(kCommandInfo.size() + 1);
inline constexpr std::string_view kTiebreakBody = kInfoTiebreak.substr(kCommandInfo.size() + 1);
inline constexpr std::string_view kFramesBody = kInfoFrames.substr(kCommandInfo.size() + 1);
inline constexpr std::string_view kAgainBody = kInfoAgain.substr(kCommandInfo.size() + 1);

// Message texts as the sender writes them. The bytes are Windows-1252: names and
// chat lines are encoded (encodeCp1252) before they come here.
std::string userText(std::string_view name);          // "User:" + name
std::string chatText(std::string_view line);          // "Message:" + line
std::string shotText(int x, int y);                   // "Shot:3,4"
std::string resultText(model::ShotOutcome outcome);   // "Result:Miss" / "Wound" / "Dead" / "Kayuk"
// "Remain:" and one entry headX,headY,direction,length for every ship not sunk, in
// slot order 1 to 10, with ':' between entries and none after the last.
std::string remainText(const model::Fleet& fleet);

std::string tokenText(std::string_view token);                          // "Info:Token:" + token
std::string resumeText(std::string_view token, std::uint64_t received);   // "Info:Resume:" + token "," count
struct ResumeRequest {
    std::string token;
    std::uint64_t received = 0;
};
// A whole "Info:Resume:" text: a token of kTokenDigits lowercase hex digits, a comma
// and a count of at most 19 digits; nothing else.
std::optional<ResumeRequest> parseResume(std::string_view message);
std::string ackText(std::uint64_t received);                               // "Info:Ack:" + count
// The count of a whole "Info:Ack:" text: at most 19 digits; nothing else.
std::optional<std::uint64_t> parseAck(std::string_view message);
// The token of a whole "Info:Token:" text, if it is one.
std::optional<std::string> parseToken(std::string_view message);

// Every message whose whole text is fixed: the Status, Info and Result texts.
const std::vector<std::string>& fixedMessages();

// The word of a "Result" message: "Miss", "Wound", "Dead" or "Kayuk".
std::string_view resultWord(model::ShotOutcome outcome);

} // namespace net
