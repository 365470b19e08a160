#pragma once

namespace net {

// Between two Harrowtide programs every message ends with this byte, which never
// occurs in the game's texts (it is taken out of names and chat lines before they
// are framed). A lone mark carries no message: it is the heartbeat.
//
// The switch, with "Info:Frames" as the announcement:
//  - The client announces when the server has answered its "Status:Connected",
//    before it has sent a name or a chat line. A side that hears an announcement
//    answers with its own, unless it has sent one already.
//  - A side frames what it sends from the moment it hears the peer's announcement:
//    first its own announcement if it owes one, then a lone mark, which ends
//    whatever it sent bare before; every later message ends with a mark.
//  - The reader takes as the end of the peer's bare stream either the first mark
//    after the peer's announcement, or the peer's answer with the mark right behind
//    it, wherever that stands (an answer may come behind a name that went bare).
// A peer that never announces is never answered, and gets only the standard texts.
//
// Once both frame, a connection that breaks can be resumed:
//  - The server gives the connection's token, "Info:Token:" and 32 hex digits
//    (128 random bits), once.
//  - Every other message either side frames is numbered 1, 2, ... in the order it
//    is sent, and kept; each side counts the numbered messages it reads.
//  - After a cut the client connects again and first sends "Info:Resume:" token ","
//    and its count; the server takes the connection only if the token is its own,
//    answers the same with its count, and each side sends again, whole and in
//    order, what it kept beyond the other's count.
//  - A heartbeat after messages were read carries their count, "Info:Ack:" and
//    the count: the other side forgets what it kept up to there, so that only the
//    messages still on their way are kept.
//  - "Info:Bye": the side leaves for good, before it closes. It is heard as soon
//    as it has come, even while earlier messages still wait to be read.
// None of these is numbered, and a standard peer gets none of them.
inline constexpr char kEndOfMessage = '\x1e';

} // namespace net
