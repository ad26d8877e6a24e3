/*
 * Gives the inspector tests three forms read from component text, with the inspector in the middle
 * one. Early and Late hold components of their own, among them a second label called Text and a
 * second inspector, so that tests can tell a search by object from one by name.
 */
#pragma once

#include "inspector/InspectorWindow.h"
#include "support/Windows.h"
#include "toolkit/Specimen.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Panel.h"

/// A form with an inspector and a few things to inspect, between two other forms.
class TInspectorFixture : public testing::Test {
protected:
    TInspectorFixture()
    {
        // The classes have to be registered before the texts that name them are read.
        RegisterClasses<TInspector, TLabel, TMenuItem, TPanel, TPopupMenu, TSpecimen>();
        ReadComponentText(Early.get(), u"object Early: TForm object Text: TLabel end end");
        ReadComponentText(Main.get(), uR"(
            object Main: TForm
              Left = 10 Top = 10 Width = 150 Height = 100
              object Outer: TPanel
                object Inner: TPanel object Text: TLabel end end
              end
              object Menu: TPopupMenu
                object File: TMenuItem object Open: TMenuItem end end
              end
              object Specimen: TSpecimen end
              object Inspector: TInspector end
            end)");
        ReadComponentText(Late.get(), u"object Late: TForm object Spare: TInspector end object Bar: TPanel end end");
        Window = Inspector->InspectorWindow();
    }

    /// WaitFor, with the idle event that its loop does not raise.
    static bool IdleUntil(const std::function<bool()>& condition)
    {
        // Raises one idle event per poll, before the condition is tested.
        return WaitFor([&] {
            bool done = true;
            Application().OnIdle(nullptr, done);
            return condition();
        });
    }

    TOwned<TForm> Early = MakeOwned<TForm>(&Application());
    TOwned<TForm> Main = MakeOwned<TForm>(&Application());
    TOwned<TForm> Late = MakeOwned<TForm>(&Application());
    // These fields are initialized before the constructor body reads the components, so they find
    // them by name later. Window is therefore set last, in the body.
    TField<TInspector> Inspector{Main.get(), "Inspector"};
    TField<TSpecimen> Specimen{Main.get(), "Specimen"};
    TField<TLabel> Text{Main.get(), "Text"};
    Tf_Inspector* Window = nullptr;
};
