#pragma once

#include "core/project.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "wizards/numbering/numbering_wizard.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantrell {

/// An open Numbering Wizard for the point 1200, 900.
class WizardFixture : public testing::Test
{
protected:
    void SetUp() override { Open(); }

    void Open();
    bool IsOnStep(int step) const;

    /// Chooses a menu item or a tool, and waits until its chooser has ended.
    void Choose(const QString &item);
    void ChooseFile(const QString &item, const QString &path, const QString &filter = {});
    void ChooseValue(const QString &item, const QString &question, const QString &value);

    template <typename Control = QWidget>
    Control &Get(const QString &name) const
    {
        return Find<Control>(*m_wizard, name);
    }
    void Click(const QString &name) const { Press(*m_wizard, name); }
    /// Types over what a field of the appearance page holds, and leaves the focus there.
    void Type(int field, const QString &text) const;
    QString FieldText(int field) const;
    void ShowTab(const QString &caption) const;
    /// The colour at a point, in pixels, of a preview.
    QColor ColorOf(const QString &preview, QPoint point = {5, 5}) const;

    QString WritePicture(const QString &name, QSize pixels) const;
    QString WriteHypertext(const QString &backPicture = {}) const;
    /// Writes the tables "cities" and "people", and answers the path of the second.
    QString WriteTables() const;

    NumberTable &Table() { return m_project.Table(); }
    /// Presses Finish, answers the number that it made, and opens the next wizard.
    NumberRecord Finish();

    ScratchFolder m_folder;
    ModalAnswers m_answers;
    Project m_project;
    QString m_lastFolder;
    std::unique_ptr<NumberingWizard> m_wizard;
};

} // namespace vantrell
