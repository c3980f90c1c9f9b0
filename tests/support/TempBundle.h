#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QString>

// Fills the running test's own bundle layout (<test>.app/Contents: the program folder MacOS,
// ../Resources, ../Frameworks, ../Info.plist) for one test case, and empties it again on
// Cleanup() or destruction, keeping what the layout held when the object was made (the test
// program, the three folders, what the build put there). Links in the layout are removed, never
// followed. Refuses to touch anything
// when the test does not run from such a layout. One running copy of a test program owns its
// layout: another copy started meanwhile waits until the first one exits. GUI thread.
class TempBundle
{
public:
    TempBundle();
    ~TempBundle();

    TempBundle(const TempBundle&) = delete;
    TempBundle& operator=(const TempBundle&) = delete;

    // Whether the test runs from a bundle layout of its own, which this run holds.
    bool IsValid() const { return m_bValid; }

    QString ContentsFolder() const { return m_strContents; }
    QString ProgramFolder() const;
    QString ResourcesFolder() const;
    QString FrameworksFolder() const;

    // Paths are relative to Contents ("MacOS/clean.ini", "Resources/language/main/x.xml");
    // missing folders are made. Each returns whether it succeeded.
    bool WriteFile(const QString& relativePath, const QByteArray& content) const;
    bool CopyFile(const QString& sourcePath, const QString& relativePath) const;
    bool MakeFolder(const QString& relativePath) const;
    bool Remove(const QString& relativePath) const;
    QString PathOf(const QString& relativePath) const;

    // Removes everything in the layout that was not there when the object was made.
    void Cleanup() const;

private:
    bool IsInside(const QString& absolutePath) const;
    void NoteWhatIsThere();
    void CleanFolder(const QString& folderPath) const;
    static void RemoveEntry(const QFileInfo& entry);

    bool m_bValid = false;
    QString m_strContents;
    // Paths relative to Contents found at the start, each with whether it was a real folder.
    QHash<QString, bool> m_hashFoundAtStart;
};
