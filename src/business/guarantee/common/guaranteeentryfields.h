/*
 * Ties component names to the control pointers a guarantee window inherits from TGuaranteeEntry,
 * one registration per member, so that the window's class information can publish the whole set
 * with one call. The pointers start as nullptr, so a window's handlers may use them only once its
 * resources have been loaded. F has to derive from TGuaranteeEntry, since each line converts a
 * pointer to a member of that class into one of F.
 */
#pragma once

#include "business/guarantee/common/guaranteeentry.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "platform/rtl/tclassinfo.h"

namespace zq::guarantee {

// The fields of TGuaranteeEntry published for the form class F that derives from it, so that
// loading F's resources binds them.
template <class F>
void PublishEntryFields(TPublisher& p)
{
    // F and the control class are both spelled out because &F::QJ1 on its own has the type of a
    // member of TGuaranteeEntry, the class that declares it, so F could not be deduced from the
    // argument. The compiler checks the pointer and its control class but not the string, so a
    // misspelt name can show only at run time.
    p.RegisterField<F, TQJPanel>("QJ1", &F::QJ1);
    p.RegisterField<F, TQJLabeledComboBox>("edBUSCTG", &F::edBUSCTG);
    p.RegisterField<F, TQJLabeledEdit>("edConNum", &F::edConNum);
    p.RegisterField<F, TQJLabeledEdit>("edJIAOYI", &F::edJIAOYI);
    p.RegisterField<F, TQJPanel>("QJ2", &F::QJ2);
    p.RegisterField<F, TQJLabeledComboBox>("cbxNATURE", &F::cbxNATURE);
    p.RegisterField<F, TQJLabeledComboBox>("cbxBranchNum", &F::cbxBranchNum);
    p.RegisterField<F, TQJLabeledComboBox>("cbxCryNum", &F::cbxCryNum);
    p.RegisterField<F, TQJLabeledEdit>("edEXGRAT", &F::edEXGRAT);
    p.RegisterField<F, TQJMoneyEdit>("dtCONAMT", &F::dtCONAMT);
    p.RegisterField<F, TQJMoneyEdit>("edZHEMon", &F::edZHEMon);
    p.RegisterField<F, TQJLabeledEdit>("edShName", &F::edShName);
    p.RegisterField<F, TQJLabeledEdit>("edCpyCltNbr", &F::edCpyCltNbr);
    p.RegisterField<F, TQJSpeedButton>("btnCpyCltNam", &F::btnCpyCltNam);
    p.RegisterField<F, TQJLabeledEdit>("edAppName", &F::edAppName);
    p.RegisterField<F, TQJLabeledEdit>("QJguoname", &F::QJguoname);
    p.RegisterField<F, TQJLabeledEdit>("edFATName", &F::edFATName);
    p.RegisterField<F, TQJLabeledEdit>("edPeoNum", &F::edPeoNum);
    p.RegisterField<F, TQJLabeledEdit>("edECSQLT", &F::edECSQLT);
    // A TQJLabel despite the prefix it shares with the edits, as are edbnk and edCLT below; the
    // control class given here has to be the one the member is declared with.
    p.RegisterField<F, TQJLabel>("edPRENAME", &F::edPRENAME);
    p.RegisterField<F, TQJPanel>("QJ3", &F::QJ3);
    p.RegisterField<F, TQJLabeledEdit>("edeBNKNUM", &F::edeBNKNUM);
    p.RegisterField<F, TQJLabeledEdit>("edBNKACC", &F::edBNKACC);
    p.RegisterField<F, TQJSpeedButton>("btnCltHelp", &F::btnCltHelp);
    p.RegisterField<F, TQJLabel>("edbnk", &F::edbnk);
    p.RegisterField<F, TQJLabeledEdit>("edopnbnk", &F::edopnbnk);
    p.RegisterField<F, TQJSpeedButton>("btnopnbnk", &F::btnopnbnk);
    p.RegisterField<F, TQJLabel>("edCLT", &F::edCLT);
    p.RegisterField<F, TQJLabel>("nbropn", &F::nbropn);
    p.RegisterField<F, TQJPanel>("pnFirst", &F::pnFirst);
    p.RegisterField<F, TQJPanel>("pnThird", &F::pnThird);
    p.RegisterField<F, TQJLabeledEdit>("edREASON", &F::edREASON);
    p.RegisterField<F, TQJDateTimeEdit>("dtStrDte", &F::dtStrDte);
    p.RegisterField<F, TQJDateTimeEdit>("dtEndDte", &F::dtEndDte);
    p.RegisterField<F, TQJLabeledEdit>("kaiDet", &F::kaiDet);
    p.RegisterField<F, TQJLabeledEdit>("edDBNACT", &F::edDBNACT);
    p.RegisterField<F, TQJSpeedButton>("SpeedButton8", &F::SpeedButton8);
    p.RegisterField<F, TQJLabel>("BHZCom", &F::BHZCom);
    p.RegisterField<F, TQJLabel>("BHKYU", &F::BHKYU);
    p.RegisterField<F, TQJLabel>("bhkMOE", &F::bhkMOE);
    p.RegisterField<F, TQJDateTimeEdit>("dtBnDte", &F::dtBnDte);
    p.RegisterField<F, TQJMoneyEdit>("edUsdPps", &F::edUsdPps);
    p.RegisterField<F, TQJMoneyEdit>("dtDepScale", &F::dtDepScale);
    // The entries of the next two combos depend on this one: FollowMarginType offers the subjects
    // and deposit terms the account type allows, FollowSubject the term that goes with the
    // subject.
    p.RegisterField<F, TQJLabeledComboBox>("optTyp", &F::optTyp);
    p.RegisterField<F, TQJLabeledComboBox>("cbxItmCod", &F::cbxItmCod);
    p.RegisterField<F, TQJLabeledComboBox>("cbxPodCod2", &F::cbxPodCod2);
    p.RegisterField<F, TQJLabeledEdit>("edITCLTIAC", &F::edITCLTIAC);
    p.RegisterField<F, TQJSpeedButton>("SpeedButton7", &F::SpeedButton7);
    p.RegisterField<F, TQJLabel>("strInAct", &F::strInAct);
    p.RegisterField<F, TQJLabel>("strOnl", &F::strOnl);
    p.RegisterField<F, TQJLabel>("strBal", &F::strBal);
    p.RegisterField<F, TQJDateTimeEdit>("dtFeDate", &F::dtFeDate);
    p.RegisterField<F, TQJMoneyEdit>("edQJRat", &F::edQJRat);
    p.RegisterField<F, TQJMoneyEdit>("edFeeAtm", &F::edFeeAtm);
    p.RegisterField<F, TQJLabel>("monTpy", &F::monTpy);
    p.RegisterField<F, TQJLabeledEdit>("edFEEDES", &F::edFEEDES);
    p.RegisterField<F, TQJLabeledEdit>("edCrlEnt", &F::edCrlEnt);
    p.RegisterField<F, TQJSpeedButton>("btnQueryCrl", &F::btnQueryCrl);
    p.RegisterField<F, TQJPanel>("pnCrl", &F::pnCrl);
    p.RegisterField<F, TQJLabel>("lbCrlAve", &F::lbCrlAve);
    p.RegisterField<F, TQJLabel>("Label4", &F::Label4);
    p.RegisterField<F, TQJLabel>("lbConTrt", &F::lbConTrt);
    p.RegisterField<F, TQJMoneyEdit>("dtENTAMT", &F::dtENTAMT);
    p.RegisterField<F, TQJLabel>("strEdu", &F::strEdu);
    p.RegisterField<F, TQJMoneyEdit>("dtCreScale", &F::dtCreScale);
    p.RegisterField<F, TQJMoneyEdit>("dtCreditRate", &F::dtCreditRate);
    p.RegisterField<F, TQJLabeledComboBox>("cbxGRTTYP", &F::cbxGRTTYP);
    p.RegisterField<F, TQJLabeledComboBox>("cbxOpAssureTyp", &F::cbxOpAssureTyp);
    p.RegisterField<F, TQJLabeledEdit>("edRemarks", &F::edRemarks);
    p.RegisterField<F, TQJLabel>("lblCorpName", &F::lblCorpName);
    p.RegisterField<F, TQJLabel>("lblBankName", &F::lblBankName);
    // A member added to TGuaranteeEntry needs its own line in this list; without one nothing here
    // binds it, and it stays nullptr although the window still compiles.
    p.RegisterField<F, TQJLabel>("QJLabel6", &F::QJLabel6);
}

}  // namespace zq::guarantee
