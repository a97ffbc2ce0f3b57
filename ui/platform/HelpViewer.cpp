#include "ui/platform/HelpViewer.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "settings/Locations.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/WindowFrame.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

namespace qv {

namespace {

QString& HelpFilePath()
{
    static QString path;
    return path;
}

const char* const kHelpContext = "qvHelpContext";

// The help file stays English; what the viewer says about finding it is
// translated.
[[noreturn]] void Fail(const QString& message)
{
    throw Error(message.toStdString());
}

// Identifiers take the same characters as the link pattern below, so any topic can be linked to
// and its identifier needs no escaping in HTML.
bool IsTopicId(const QString& id)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    return valid.match(id).hasMatch();
}

// A link [[ID|words]] or bold **words** in a line of topic text.
const QRegularExpression& InlineMarks()
{
    // Groups 1 and 2 hold a link's identifier and words, group 3 bold words. The bold part is
    // matched as short as possible, so two bold pieces in a line stay apart.
    static const QRegularExpression marks(QStringLiteral(R"(\[\[([A-Za-z0-9_]+)\|([^\]]*)\]\]|\*\*(.+?)\*\*)"));
    return marks;
}

// Marks are found in the raw line and the pieces are escaped one by one, so the tags added here
// survive. In "a **b** & c" the match spans 2 to 7: "a " is copied, b made bold, and the rest
// escaped from 7 on.
QString InlineHtml(const QString& line)
{
    QString out;
    qsizetype done = 0;
    auto it = InlineMarks().globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += line.mid(done, m.capturedStart() - done).toHtmlEscaped();
        // Group 1 is empty for bold. One arg call fills both places, so a %1 within the link's
        // words stays as written.
        if (m.capturedLength(1) > 0)
            out += QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(m.captured(1), m.captured(2).toHtmlEscaped());
        else
            out += QStringLiteral("<b>%1</b>").arg(m.captured(3).toHtmlEscaped());
        done = m.capturedEnd();
    }
    out += line.mid(done).toHtmlEscaped();
    return out;
}

} // namespace

void SetApplicationHelpFile(const QString& path) { HelpFilePath() = path; }
// Looked up anew at each use, in the current folder first, then among the
// bundled files.
QString ApplicationHelpFile()
{
    const std::string path = QFile::encodeName(HelpFilePath()).toStdString();
    return QFile::decodeName(qv::FindDataFile(path, qv::DataFolders()).c_str());
}

void SetHelpContext(QWidget* control, int context)
{
    control->setProperty(kHelpContext, context);
}

int HelpContextOf(const QWidget* control)
{
    // The nearest number wins and the walk ends at the control's own window. An unset property
    // reads as 0, which means none: a button without one in a group with 12 gives 12.
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const int context = w->property(kHelpContext).toInt();
        if (context != 0)
            return context;
    }
    return 0;
}

// ---- The file ----

HelpFile HelpFile::Load(const QString& path)
{
    // The whole-file reader refuses what is not a regular file: a FIFO would
    // wait for a writer and /dev/zero would never end.
    std::string bytes;
    if (ReadWholeFile(QFile::encodeName(path).toStdString(), bytes) != ReadResult::Ok)
        Fail(HelpViewer::tr("Cannot open help file %1").arg(path));
    return Parse(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), path);
}

// One pass over the lines, where the last topic read is the one that text and context numbers go
// to. A line starting with a semicolon is skipped, even within a topic.
HelpFile HelpFile::Parse(const QString& text, const QString& name)
{
    HelpFile file;
    QStringList lines = text.split(QLatin1Char('\n'));
    // split gives at least one part even for an empty text, so back is valid here.
    if (lines.back().isEmpty())
        lines.pop_back(); // after the last line's end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto fail = [&](const QString& what) {
            Fail(QStringLiteral("%1, line %2: %3").arg(name).arg(i + 1).arg(what));
        };
        if (line.startsWith(QLatin1Char(';')))
            continue;
        if (!line.startsWith(QLatin1Char('@'))) {
            if (!file.topics_.empty())
                file.topics_.back().body += line + QLatin1Char('\n');
            else if (!line.trimmed().isEmpty())
                fail(QStringLiteral("text before the first topic"));
            continue;
        }
        // "@topic start First steps" gives the directive @topic, the identifier start and the
        // title First steps.
        const QString directive = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        if (directive == QLatin1String("@topic")) {
            HelpTopic topic;
            topic.id = rest.section(QLatin1Char(' '), 0, 0);
            topic.title = rest.section(QLatin1Char(' '), 1).trimmed();
            if (!IsTopicId(topic.id))
                fail(QStringLiteral("a topic needs an identifier of letters, digits and _"));
            // Topic ignores case, so Start and start clash.
            if (file.Topic(topic.id))
                fail(QStringLiteral("topic %1 is there twice").arg(topic.id));
            file.topics_.push_back(topic);
        } else if (directive == QLatin1String("@context")) {
            bool ok = false;
            const int context = rest.toInt(&ok);
            // 0 is refused because HelpContextOf returns it for no context.
            if (!ok || context <= 0)
                fail(QStringLiteral("a context number must be a whole number above 0"));
            if (file.topics_.empty())
                fail(QStringLiteral("a context number belongs to a topic"));
            if (file.Context(context))
                fail(QStringLiteral("context %1 is there twice").arg(context));
            file.topics_.back().contexts.push_back(context);
        } else if (directive == QLatin1String("@contents")) {
            // Checked only after the loop, since the topic may come later in the file.
            file.contents_ = rest;
        } else {
            fail(QStringLiteral("unknown line %1").arg(directive));
        }
    }
    if (file.topics_.empty())
        Fail(HelpViewer::tr("%1 holds no help topic").arg(name));
    if (file.contents_.isEmpty())
        file.contents_ = file.topics_.front().id;
    else if (!file.Topic(file.contents_))
        Fail(HelpViewer::tr("Help topic %1 is not in %2").arg(file.contents_, name));
    return file;
}

const HelpTopic& HelpFile::Contents() const
{
    // Relies on Parse, which returns a file only when contents_ names one of its topics.
    return *Topic(contents_);
}

// The pointer goes into topics_, so it holds only while this file lives; callers keep the file
// until Present returns.
const HelpTopic* HelpFile::Topic(const QString& id) const
{
    const auto it = std::find_if(topics_.begin(), topics_.end(), [&](const HelpTopic& t) {
        return t.id.compare(id, Qt::CaseInsensitive) == 0;
    });
    return it == topics_.end() ? nullptr : &*it;
}

const HelpTopic* HelpFile::Context(int context) const
{
    const auto it = std::find_if(topics_.begin(), topics_.end(), [&](const HelpTopic& t) {
        return std::find(t.contexts.begin(), t.contexts.end(), context) != t.contexts.end();
    });
    return it == topics_.end() ? nullptr : &*it;
}

// A paragraph is gathered until a blank line or list item ends it; a list stays open until a blank
// line. The lines One, two, "- a", more give the paragraph "One two" and one list item "a more".
QString TopicHtml(const HelpTopic& topic)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped());
    QString paragraph;
    bool inList = false;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>").arg(paragraph);
        paragraph.clear();
    };
    const auto endList = [&] {
        if (inList)
            html += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString& raw : topic.body.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            endParagraph();
            endList();
        } else if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            if (!inList)
                html += QStringLiteral("<ul>");
            inList = true;
            html += QStringLiteral("<li>%1</li>").arg(InlineHtml(line.mid(2)));
        } else if (inList) {
            // A longer list item goes on over the next lines.
            html.chop(int(QStringLiteral("</li>").size()));
            // No paragraph is open within a list, so html ends with the last item's closing tag
            // and the chop takes off just that.
            html += QLatin1Char(' ') + InlineHtml(line) + QStringLiteral("</li>");
        } else {
            if (!paragraph.isEmpty())
                paragraph += QLatin1Char(' ');
            paragraph += InlineHtml(line);
        }
    }
    endParagraph();
    endList();
    return html;
}

std::vector<QString> TopicLinks(const HelpTopic& topic)
{
    std::vector<QString> out;
    auto it = InlineMarks().globalMatch(topic.body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0)
            out.push_back(m.captured(1));
    }
    return out;
}

// ---- The viewer ----

HelpViewer::HelpViewer(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Quorvel Help"));
    resize(440, 380);

    contentsButton_ = new QPushButton(tr("&Contents"), this);
    contentsButton_->setObjectName(QStringLiteral("HelpContents"));
    contentsButton_->setAccessibleName(tr("Contents"));
    backButton_ = new QPushButton(tr("&Back"), this);
    backButton_->setObjectName(QStringLiteral("HelpBack"));
    backButton_->setAccessibleName(tr("Back"));
    backButton_->setEnabled(false);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setAccessibleName(tr("Help topic"));
    // The browser must not load topic links itself; it only reports the click, handled below.
    text_->setOpenLinks(false);
    ExposeAsWindow(this);
    ExposeAsDocument(text_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_, 1);

    connect(contentsButton_, &QPushButton::clicked, this,
            [this] { Guarded(dialogs_, this, [this] { ShowContents(path_); }); });
    connect(backButton_, &QPushButton::clicked, this, [this] { Guarded(dialogs_, this, [this] { Back(); }); });
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Links of other schemes are ignored. The path of topic:start is start.
        if (url.scheme() == QLatin1String("topic"))
            Guarded(dialogs_, this, [this, id = url.path()] { FollowLink(id); });
    });
}

void HelpViewer::ShowContents(const QString& path)
{
    // Load comes first: if it throws, path_ and the page shown stay as they were.
    const HelpFile file = HelpFile::Load(path);
    path_ = path;
    Present(file.Contents(), true);
}

void HelpViewer::ShowTopic(const QString& path, const QString& id)
{
    const HelpFile file = HelpFile::Load(path);
    const HelpTopic* topic = file.Topic(id);
    if (!topic)
        Fail(HelpViewer::tr("Help topic %1 is not in %2").arg(id, path));
    path_ = path;
    Present(*topic, true);
}

void HelpViewer::ShowContext(const QString& path, int context)
{
    const HelpFile file = HelpFile::Load(path);
    const HelpTopic* topic = file.Context(context);
    if (!topic)
        Fail(HelpViewer::tr("Help context %1 is not in %2").arg(context).arg(path));
    path_ = path;
    Present(*topic, true);
}

void HelpViewer::FollowLink(const QString& id)
{
    ShowTopic(path_, id);
}

void HelpViewer::Back()
{
    if (history_.empty())
        return;
    // Copied, since pop_back below destroys the entry. It is removed only once the topic is found,
    // so a failure leaves the history whole.
    const QString id = history_.back();
    const HelpFile file = HelpFile::Load(path_);
    const HelpTopic* topic = file.Topic(id);
    if (!topic)
        Fail(HelpViewer::tr("Help topic %1 is not in %2").arg(id, path_));
    history_.pop_back();
    Present(*topic, false);
}

void HelpViewer::Present(const HelpTopic& topic, bool remember)
{
    // From A a link to B leaves A in the history; Back then shows A with remember false, so B is
    // not added and the history is empty again. Showing the current topic again adds nothing.
    if (remember && !current_.isEmpty() && current_ != topic.id)
        history_.push_back(current_);
    current_ = topic.id;
    text_->setHtml(TopicHtml(topic));
    setWindowTitle(tr("Quorvel Help: %1").arg(topic.title));
    backButton_->setEnabled(!history_.empty());
    if (!isVisible())
        FitOnScreen(this);
    show();
    raise();
    activateWindow();
}

} // namespace qv
