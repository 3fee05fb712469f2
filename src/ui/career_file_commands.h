#pragma once

#include "career.h"

#include <QString>

#include <functional>

class QWidget;
class TForm1;

// 開く, 保存 and 名前を付けて保存 for the main window's career: the file
// dialogs, the career file itself, the window title with the file's name
// and unsaved mark, and the question before unsaved days would be lost.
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

    explicit CareerFileCommands(TForm1& form);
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
    // Writes the career to `path` whole or not at all; a failure is told.
    bool saveTo(const QString& path);

    // Before the career is given up (a new career, another file, quitting):
    // asks about unsaved days of a career that has a file. False to stay.
    bool mayGiveUpTheCareer();
    // The career on screen is a new one, without a file.
    void forgetFile();

    const QString& filePath() const { return path_; }
    // Days have been played since the career was last saved or opened.
    bool hasUnsavedDays() const;

private:
    void showTitle();

    TForm1& form_;
    QString path_;
    plovant::Career saved_; // as it was when last saved or opened
    SaveQuestion question_;
    FileChooser chooser_;
    Complaint complaint_;
    bool busy_ = false; // a dialog of ours is open
};

// The Japanese questions and dialogs the game uses.
CareerFileCommands::Answer askToSaveTheCareer(QWidget& parent, const QString& fileName);
QString chooseCareerFile(QWidget& parent, CareerFileCommands::Dialog dialog, const QString& current);
void complainAboutTheFile(QWidget& parent, const QString& title, const QString& text, const QString& reason);
