#pragma once
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace qv {

class Dialogs;

// The application's help file, opened by Help, Contents and F1. A relative
// path is taken from the current folder when the help is opened, or from the
// bundled files when the current folder has no such file.
void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

// F1 on a control opens the help at the context of the control, or of the
// nearest container within its window that has one. 0 means none.
void SetHelpContext(QWidget* control, int context);
int HelpContextOf(const QWidget* control);

struct HelpTopic {
    QString id;
    QString title;
    std::vector<int> contexts;
    QString body;  // the topic's text lines as the file holds them
};

// A help file: UTF-8 text. Lines starting with ";" are comments.
//   @contents ID       the contents topic (else the first topic)
//   @topic ID Title    starts a topic; its text follows
//   @context N         help context number N leads to the current topic
// Topic text: blank lines part paragraphs, "- " starts a list item,
// "**words**" are bold and "[[ID|words]]" links to another topic.
class HelpFile {
public:
    // Throws qv::Error when the file cannot be read or is no help file.
    static HelpFile Load(const QString& path);
    // Throws qv::Error on a malformed line; `name` names the file in messages.
    static HelpFile Parse(const QString& text, const QString& name);

    const HelpTopic& Contents() const;
    // Topic identifiers match regardless of letter case. Null when absent.
    const HelpTopic* Topic(const QString& id) const;
    const HelpTopic* Context(int context) const;
    const std::vector<HelpTopic>& Topics() const { return topics_; }

private:
    std::vector<HelpTopic> topics_;
    QString contents_;
};

// A topic as the viewer shows it: plain text made safe, links as topic: URLs.
QString TopicHtml(const HelpTopic& topic);
// The topic identifiers a topic's text links to, in order.
std::vector<QString> TopicLinks(const HelpTopic& topic);

// A small window that shows one help topic at a time, with Contents and Back.
// Every call reads the file anew, so a file placed or edited while the
// program runs is seen. They throw qv::Error when the file cannot be read or
// does not hold the entry asked for; the window then stays as it was.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(Dialogs& dialogs, QWidget* parent = nullptr);

    void ShowContents(const QString& path);
    void ShowTopic(const QString& path, const QString& id);
    void ShowContext(const QString& path, int context);
    // The identifier of the topic shown, empty before the first.
    QString CurrentTopic() const { return current_; }
    QTextBrowser* Text() const { return text_; }

private:
    void Present(const HelpTopic& topic, bool remember);
    void FollowLink(const QString& id);
    void Back();

    Dialogs& dialogs_;
    QTextBrowser* text_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QString path_;
    QString current_;
    std::vector<QString> history_;
};

} // namespace qv
