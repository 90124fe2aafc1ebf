#pragma once

#include <QString>

#include <stop_token>
#include <variant>

namespace vantrell {

enum class Layer { Front, Back };

/// A number list to run.
struct ListSequel
{
    QString List;
};

/// A Command number's text, whose lines run once each.
struct CommandSequel
{
    QString Text;
};

/// What a number wants run once it is shown. The interpreter runs it in the number's place
/// rather than inside it, which lets a show loop through its own lists for ever.
using Sequel = std::variant<std::monostate, ListSequel, CommandSequel>;

/// What the interpreter drives. Any call may let events run and may end the show.
class Stage
{
public:
    virtual ~Stage() = default;

    /// The token of the show that is on; already stopped when none is.
    virtual std::stop_token ShowToken() const = 0;
    virtual int NumberCount() const = 0;

    /// Presents one of the numbers 1..NumberCount(). It deals with its own failures.
    virtual Sequel ShowNumber(int number) = 0;
    /// Takes one of the numbers 1..500 off the screen; 0 clears all of it.
    virtual void ClearNumber(int number) = 0;
    /// For a number 0..500. Throws Failure when it has no file or its element is not there.
    virtual void ChangeLayer(int number, Layer layer) = 0;
    virtual void Wait(double seconds) = 0;
    virtual void EndRun() = 0;

    /// Comes before each list item that names no numbers.
    virtual void AnnounceItem(const QString &item) = 0;
    /// Opens a document or switches to a project. It deals with its own failures.
    virtual void RunFile(const QString &item) = 0;
};

} // namespace vantrell
