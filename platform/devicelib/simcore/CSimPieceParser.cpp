#include "CSimPieceParser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QJsonArray>
#include <QJsonDocument>

#include "CSimSideBySide.h"

namespace
{
// Containers down to this depth (the top object is 1) are split into their members and elements.
constexpr int kSplitDepth = 3;
// Qt refuses nesting beyond 1024 levels. A value parsed in a piece sits shallower than in the
// whole text, so texts nesting anywhere near that are left to the whole parse.
constexpr int kDeepestSplit = 512;
constexpr int kMostPieces = 8;

struct CSpan
{
    qsizetype nBegin = 0;
    qsizetype nEnd = 0;
};

// A member or element of a split container: split in turn, or a value parsed in a piece.
struct CPart
{
    CSpan key; // an object member's key, quotes included
    int nNode = -1;
    qsizetype nLeaf = -1;
};

struct CNode
{
    bool bObject = false;
    std::vector<CPart> parts;
};

// The bytes a container's scan stops at.
constexpr std::array<bool, 256> MarkTable()
{
    std::array<bool, 256> marks{};
    for (const char c : {'"', '\\', '{', '}', '[', ']'})
        marks[static_cast<unsigned char>(c)] = true;
    return marks;
}
constexpr std::array<bool, 256> kMarks = MarkTable();

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The runs of leaves the splitter hands over as it goes, each taken by one parse; a run closes
// once its leaves hold a share of the text's bytes.
class CRunQueue
{
public:
    CRunQueue(size_t nMostRuns, qsizetype nRunBytes) : m_runs(nMostRuns), m_nRunBytes(nRunBytes) {}

    // Each leaf in document order, from the splitter.
    void Add(const CSpan& leaf)
    {
        m_filling.push_back(leaf);
        m_nFillingBytes += leaf.nEnd - leaf.nBegin;
        if (m_nFillingBytes >= m_nRunBytes && m_nClosed + 1 < m_runs.size())
            Close(false, false);
    }

    // The splitter is done: the last run is handed over, or, when it failed, none is taken.
    void Finish(bool bSplit) { Close(true, !bSplit); }

    // The next run to parse, once the splitter has handed it over; false when none is left.
    bool Take(size_t* pRun)
    {
        const size_t run = m_nNext++;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_handed.wait(lock, [&] { return run < m_nClosed || m_bDone; });
        *pRun = run;
        return run < m_nClosed && !m_bFailed;
    }

    const std::vector<CSpan>& Leaves(size_t run) const { return m_runs[run]; }
    // Once finished.
    size_t Runs() const { return m_nClosed; }

private:
    void Close(bool bLast, bool bFailed)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_runs[m_nClosed++] = std::move(m_filling);
            m_bDone = bLast;
            m_bFailed = bFailed;
        }
        m_handed.notify_all();
        m_filling.clear();
        m_nFillingBytes = 0;
    }

    std::vector<std::vector<CSpan>> m_runs;
    const qsizetype m_nRunBytes;
    std::vector<CSpan> m_filling;
    qsizetype m_nFillingBytes = 0;
    std::mutex m_mutex;
    std::condition_variable m_handed;
    size_t m_nClosed = 0;
    bool m_bDone = false;
    bool m_bFailed = false;
    std::atomic<size_t> m_nNext{0};
};

// Finds the split containers and the values between them. It checks only what it needs to find
// them: the pieces are parsed by Qt, and the caller checks the text strictly besides. Each leaf
// goes to the runs as soon as it is found.
class CSplitter
{
public:
    CSplitter(const QByteArray& json, CRunQueue* pRuns)
        : m_p(json.constData()), m_n(json.size()), m_pRuns(pRuns)
    {
    }

    bool Run()
    {
        const qsizetype nStart = SkipBlanks(0);
        qsizetype nEnd = 0;
        return nStart < m_n && m_p[nStart] == '{' && Split(nStart, 1, &nEnd) && SkipBlanks(nEnd) == m_n;
    }

    const std::vector<CNode>& Nodes() const { return m_nodes; }

private:
    qsizetype SkipBlanks(qsizetype pos) const
    {
        while (pos < m_n && IsBlank(m_p[pos]))
            ++pos;
        return pos;
    }

    // After the string that opens at pos, or -1.
    qsizetype StringEnd(qsizetype pos) const
    {
        qsizetype from = pos + 1;
        while (from < m_n) {
            const void* found = std::memchr(m_p + from, '"', size_t(m_n - from));
            if (!found)
                return -1;
            const qsizetype quote = static_cast<const char*>(found) - m_p;
            qsizetype backslashes = 0;
            while (quote - backslashes - 1 > pos && m_p[quote - backslashes - 1] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0)
                return quote + 1;
            from = quote + 1;
        }
        return -1;
    }

    // After the value that starts at pos, found inside a container `depth` deep; -1 when it does
    // not end or nests too deep.
    qsizetype ValueEnd(qsizetype pos, int depth) const
    {
        if (pos >= m_n)
            return -1;
        if (m_p[pos] == '"')
            return StringEnd(pos);
        if (m_p[pos] != '{' && m_p[pos] != '[') {
            qsizetype end = pos;
            while (end < m_n && !IsBlank(m_p[end]) && m_p[end] != ',' && m_p[end] != ']' && m_p[end] != '}')
                ++end;
            return end > pos ? end : -1;
        }
        return ContainerEnd(pos, depth);
    }

    // Where one container's scan stands: the nesting inside it, whether a string is open, and
    // the first byte after a backslash's escaped one.
    struct CScan
    {
        int nLevel = 0;
        bool bInString = false;
        qsizetype nSkipUntil = 0;
    };

    // Takes the mark at `at`: 1 when the container ends there, -1 when it nests too deep, else 0.
    static int TakeMark(CScan& scan, qsizetype at, unsigned char c, int depth)
    {
        if (at < scan.nSkipUntil)
            return 0;
        if (scan.bInString) {
            if (c == '\\')
                scan.nSkipUntil = at + 2;
            else if (c == '"')
                scan.bInString = false;
        } else if (c == '"') {
            scan.bInString = true;
        } else if (c == '{' || c == '[') {
            if (depth + ++scan.nLevel > kDeepestSplit)
                return -1;
        } else if ((c == '}' || c == ']') && --scan.nLevel == 0) {
            return 1;
        }
        return 0;
    }

    // After the container that opens at pos, in one pass over it: in a string only its end and
    // escapes matter. Most bytes are none of the marks, so they are looked for 16 at a time.
    qsizetype ContainerEnd(qsizetype pos, int depth) const
    {
        CScan scan;
        qsizetype i = pos;
#ifdef __SSE2__
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i openBrace = _mm_set1_epi8('{');
        const __m128i closeBrace = _mm_set1_epi8('}');
        const __m128i openBracket = _mm_set1_epi8('[');
        const __m128i closeBracket = _mm_set1_epi8(']');
        for (; i + 16 <= m_n; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p + i));
            const __m128i marks = _mm_or_si128(
                _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                    _mm_or_si128(_mm_cmpeq_epi8(bytes, openBrace), _mm_cmpeq_epi8(bytes, closeBrace))),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, openBracket), _mm_cmpeq_epi8(bytes, closeBracket)));
            for (unsigned mask = unsigned(_mm_movemask_epi8(marks)); mask != 0; mask &= mask - 1) {
                const qsizetype at = i + __builtin_ctz(mask);
                const int taken = TakeMark(scan, at, static_cast<unsigned char>(m_p[at]), depth);
                if (taken != 0)
                    return taken > 0 ? at + 1 : -1;
            }
        }
#endif
        for (; i < m_n; ++i) {
            const unsigned char c = static_cast<unsigned char>(m_p[i]);
            if (!kMarks[c])
                continue;
            const int taken = TakeMark(scan, i, c, depth);
            if (taken != 0)
                return taken > 0 ? i + 1 : -1;
        }
        return -1;
    }

    // The container that opens at pos, `depth` deep; *pEnd after it.
    bool Split(qsizetype pos, int depth, qsizetype* pEnd)
    {
        const bool bObject = m_p[pos] == '{';
        const char closer = bObject ? '}' : ']';
        const size_t node = m_nodes.size();
        m_nodes.push_back(CNode{bObject, {}});
        pos = SkipBlanks(pos + 1);
        if (pos < m_n && m_p[pos] == closer) {
            *pEnd = pos + 1;
            return true;
        }
        while (pos < m_n) {
            CPart part;
            if (bObject) {
                const qsizetype keyEnd = m_p[pos] == '"' ? StringEnd(pos) : -1;
                if (keyEnd < 0)
                    return false;
                part.key = {pos, keyEnd};
                pos = SkipBlanks(keyEnd);
                if (pos >= m_n || m_p[pos] != ':')
                    return false;
                pos = SkipBlanks(pos + 1);
            }
            qsizetype valueEnd = -1;
            if (depth < kSplitDepth && pos < m_n && (m_p[pos] == '{' || m_p[pos] == '[')) {
                part.nNode = int(m_nodes.size());
                if (!Split(pos, depth + 1, &valueEnd))
                    return false;
            } else {
                valueEnd = ValueEnd(pos, depth);
                if (valueEnd < 0)
                    return false;
                part.nLeaf = m_nLeaves++;
                m_pRuns->Add({pos, valueEnd});
            }
            m_nodes[node].parts.push_back(part);
            pos = SkipBlanks(valueEnd);
            if (pos < m_n && m_p[pos] == closer) {
                *pEnd = pos + 1;
                return true;
            }
            if (pos >= m_n || m_p[pos] != ',')
                return false;
            pos = SkipBlanks(pos + 1);
        }
        return false;
    }

    const char* m_p;
    qsizetype m_n;
    std::vector<CNode> m_nodes;
    CRunQueue* m_pRuns;
    qsizetype m_nLeaves = 0;
};

// A run of leaves parsed as one array; false when Qt refuses it.
bool ParsePiece(const QByteArray& json, const std::vector<CSpan>& leaves, QJsonArray* pArray)
{
    qsizetype nBytes = 2;
    for (const CSpan& leaf : leaves)
        nBytes += leaf.nEnd - leaf.nBegin + 1;
    // Qt's document of a profile takes about six times the bytes of its text.
    CSimSideBySide::PrepareArena(size_t(nBytes) * 6);
    QByteArray text;
    text.reserve(nBytes);
    text += '[';
    for (const CSpan& leaf : leaves) {
        if (&leaf != &leaves.front())
            text += ',';
        text.append(json.constData() + leaf.nBegin, int(leaf.nEnd - leaf.nBegin));
    }
    text += ']';
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    *pArray = doc.array();
    return size_t(pArray->size()) == leaves.size();
}

// Puts the parsed pieces back into the split containers, in document order.
class CAssembler
{
public:
    CAssembler(const QByteArray& json, const std::vector<CNode>& nodes, const std::vector<QJsonArray>& pieces)
        : m_json(json), m_nodes(nodes), m_pieces(pieces)
    {
    }

    bool Build(int node, QJsonValue* pValue)
    {
        const CNode& container = m_nodes[size_t(node)];
        QJsonObject object;
        QJsonArray array;
        for (const CPart& part : container.parts) {
            QJsonValue value;
            if (part.nNode >= 0) {
                if (!Build(part.nNode, &value))
                    return false;
            } else {
                value = NextLeaf();
            }
            if (!container.bObject) {
                array.append(value);
                continue;
            }
            QString key;
            if (!Key(part.key, &key) || object.contains(key))
                return false;
            object.insert(key, value);
        }
        *pValue = container.bObject ? QJsonValue(object) : QJsonValue(array);
        return true;
    }

private:
    QJsonValue NextLeaf()
    {
        while (m_nIndex >= m_pieces[m_nPiece].size()) {
            ++m_nPiece;
            m_nIndex = 0;
        }
        return m_pieces[m_nPiece].at(m_nIndex++);
    }

    // Qt's reading of a key, escapes and all.
    bool Key(const CSpan& span, QString* pKey) const
    {
        const QByteArray text = '[' + m_json.mid(span.nBegin, span.nEnd - span.nBegin) + ']';
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        if (!doc.isArray() || doc.array().size() != 1 || !doc.array().at(0).isString())
            return false;
        *pKey = doc.array().at(0).toString();
        return true;
    }

    const QByteArray& m_json;
    const std::vector<CNode>& m_nodes;
    const std::vector<QJsonArray>& m_pieces;
    size_t m_nPiece = 0;
    int m_nIndex = 0;
};
} // namespace

bool CSimPieceParser::Parse(const QByteArray& json, QJsonObject* pRoot)
{
    return Parse(json, Options(), pRoot);
}

bool CSimPieceParser::Parse(const QByteArray& json, const Options& options, QJsonObject* pRoot)
{
    if (json.size() < options.nSmallest)
        return false;
    const int nPieces =
        options.nPieces > 0 ? options.nPieces : CSimSideBySide::Threads(kMostPieces, kMostPieces);
    if (nPieces < 2)
        return false;
    // Runs of leaves of about equal bytes, parsed while the calling thread still splits the text
    // further; it parses too once it is done.
    const int nRuns = CSimSideBySide::SharedRuns(nPieces);
    const size_t nMostRuns = size_t(nRuns) + 1;
    CRunQueue runs(nMostRuns, std::max<qsizetype>(1, json.size() / nRuns));
    CSplitter splitter(json, &runs);
    bool bSplit = false;
    std::vector<QJsonArray> pieces(nMostRuns);
    std::vector<char> parsed(nMostRuns, 0);
    CSimSideBySide::Run(nPieces, [&](int nPiece) {
        if (nPiece == 0) {
            bSplit = splitter.Run();
            runs.Finish(bSplit);
        }
        size_t run = 0;
        while (runs.Take(&run))
            parsed[run] = ParsePiece(json, runs.Leaves(run), &pieces[run]) ? 1 : 0;
    });
    if (!bSplit)
        return false;
    parsed.resize(runs.Runs());
    for (char ok : parsed)
        if (!ok)
            return false;
    QJsonValue root;
    if (!CAssembler(json, splitter.Nodes(), pieces).Build(0, &root))
        return false;
    pieces.clear();
    *pRoot = root.toObject();
    return true;
}
