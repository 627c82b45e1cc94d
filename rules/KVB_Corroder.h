#pragma once
// Corrosion additions t_C (mm) of every strake, longitudinal stiffener and
// transverse stiffener span of a section, from the compartments on each
// face, stored in their result records. Net scantlings are the gross ones
// less these additions.

class SM_BSD;
class SM_Tech_Section;

class KVB_Corroder
{
public:
  // Keeps both, neither owned; a null section is refused, so a copy needs no
  // check of its own.
  KVB_Corroder(SM_Tech_Section* section, const SM_BSD& bsd);
  KVB_Corroder(const KVB_Corroder& other) = default;
  // Takes the other corroder's section and basic ship data; the basic ship
  // data of either side is never written.
  KVB_Corroder& operator=(const KVB_Corroder& other) = default;
  virtual ~KVB_Corroder() = default;

  // Strakes, longitudinal stiffeners, then transverse spans; a failure of one
  // kind is logged as a warning and the next kind still runs.
  void Corrode();
  // On the model's first section: every strake against its mirror about the
  // centre line; a missing mirror or a differing t_C is logged as an error.
  void Check_Symmetry_of_Corrosion();

  SM_Tech_Section* section() const { return mySection; }
  const SM_BSD& bsd() const { return *myBSD; }

private:
  void checkValidity() const;
  void corrodeStrakes();
  void corrodeLongStiffeners();
  void corrodeTransvStiffeners();

  SM_Tech_Section* mySection;
  // A pointer, not a reference, so that assignment re-seats it instead of
  // copying one ship's data over another's.
  const SM_BSD* myBSD;
};
