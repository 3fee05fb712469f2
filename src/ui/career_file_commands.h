#pragma once

#include <QString>

#include <functional>

class QWidget;
class CareerSession;
class CareerFileReadAhead;

namespace plovant::careerfile {
struct ReadResult;
}

// 開く, 保存 and 名前を付けて保存 for the session's career: the file
// dialogs, the career file itself, and the one question before a career
// with days not saved would be given up.
class CareerFileCommands {
public:
    enum class Answer { Save, DontSave, Cancel };
    enum class Dialog { Open, Save };
    // Asked before unsaved days are given up; `fileName` is the file's name.
    using SaveQuestion = std::function<Answer(QWidget& parent, const QString& fileName)>;
    // Gives the file to open or to save to, or an empty name when cancelled.
    using FileChooser = std::function<QString(QWidget& parent, Dialog dialog, const QString& current)>;
    // Tells the player of a file that could not be opened or written.
    using Complaint = std::function<void(QWidget& parent, const QString& title, const QString& text, const QString& reason)>;

    // The dialogs open over `window`.
    CareerFileCommands(CareerSession& session, QWidget& window);
    CareerFileCommands(const CareerFileCommands&) = delete;
    CareerFileCommands& operator=(const CareerFileCommands&) = delete;

    // Replace the dialogs (tests answer them themselves).
    void setSaveQuestion(SaveQuestion question) { question_ = std::move(question); }
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void setComplaint(Complaint complaint) { complaint_ = std::move(complaint); }

    // The menu's commands; each does nothing while a day (and its race) runs.
    void open();
    void save();
    void saveAs();

    // Opens `path` in place of the career on screen; a file that is refused
    // is told and changes nothing. True when the career was opened.
    bool openFile(const QString& path);
    // The file named on the command line, by the system's bytes for its
    // name (which need not be UTF-8), read ahead while the window was
    // built: opened as by openFile, and a refusal says that the game starts
    // with a new career.
    bool openFileAtStart(CareerFileReadAhead& readAhead);
    // Writes the career to `path` whole or not at all; a failure is told.
    bool saveTo(const QString& path);

    // Before the career is given up (a new career, another file, quitting),
    // whether or not it has a file: a run stops, and a career with changes
    // not saved asks 「保存しますか?」. True to go ahead; false changes nothing.
    bool mayGiveUpTheCareer();
    // One of our dialogs is open.
    bool busy() const { return busy_; }

private:
    bool saveNamed();
    // The career read from `nativePath` in place of the one on screen, or
    // the refusal told with `refusedText`.
    bool adopt(const QByteArray& nativePath, const plovant::careerfile::ReadResult& read, const QString& refusedText);
    // The system's bytes for a name the session holds: those it was opened
    // by where the name came from them, so that a name that is not UTF-8
    // is saved to again under the very same bytes.
    QByteArray nativeNameOf(const QString& path) const;

    CareerSession& session_;
    QWidget& window_;
    QByteArray nativePath_; // of the session's file, as opened or saved
    SaveQuestion question_;
    FileChooser chooser_;
    Complaint complaint_;
    bool busy_ = false; // a dialog of ours is open
};

// The Japanese questions and dialogs the game uses.
CareerFileCommands::Answer askToSaveTheCareer(QWidget& parent, const QString& fileName);
QString chooseCareerFile(QWidget& parent, CareerFileCommands::Dialog dialog, const QString& current);
// A name to save to that ends in .plovant, so that the open dialog's filter
// shows it: `path` itself where it does, else `path` with it added.
QString withCareerExtension(const QString& path);
void complainAboutTheFile(QWidget& parent, const QString& title, const QString& text, const QString& reason);
