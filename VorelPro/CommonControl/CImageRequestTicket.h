#pragma once

// The requester value a widget hands to the chat-image downloader. A widget's own address can
// be taken again by a widget made after it was deleted (a page rebuilt while downloads are
// still queued), so a late result addressed to the old widget would reach the new one; a ticket
// is never handed out twice in a run and is odd, so it never equals a widget's address either.
// The downloader only carries and compares it. GUI thread only.
class CImageRequestTicket
{
public:
    static void* Next();
};
