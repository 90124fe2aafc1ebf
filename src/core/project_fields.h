#pragma once

#include "core/project_format.h"

// The one description of a project file's fields, walked by its reader and by its writer.

namespace vantrell {

/// Ends a field; CR LF follow it.
inline constexpr QChar FieldEnd(1);
inline constexpr qsizetype LongestField = 32763;

/// Moves each field between the file and its variable, in one direction or the other.
class FieldWalker
{
public:
    virtual ~FieldWalker() = default;

    /// The fields that follow are this number's; 0 stands for the header.
    virtual void BeginNumber(int number) = 0;

    virtual void Text(QString &value) = 0;
    /// A number's File.
    virtual void File(QString &value) = 0;
    /// The leading number of the field, as a 16-bit integer.
    virtual void Integer(int &value) = 0;
    /// Like Integer(), but the whole field must be a number.
    virtual void StrictInteger(int &value) = 0;
    /// Like Integer(), but within 0..highest.
    virtual void Count(int &value, int highest) = 0;
    /// The leading number of the field, of any size.
    virtual void Real(double &value) = 0;
    virtual void Flag(bool &value) = 0;
};

/// Walks everything after the signature.
void WalkProject(FieldWalker &walker, ProjectContents &contents, int version);

} // namespace vantrell
