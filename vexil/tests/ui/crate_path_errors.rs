// Every `crate = "..."` that is not a path of identifiers is an error at its
// literal.
use vexil::EnumCount;

#[derive(EnumCount)]
#[vexil(crate = "not a path!")]
enum Words {}

#[derive(EnumCount)]
#[vexil(crate = "")]
enum Empty {}

#[derive(EnumCount)]
#[vexil(crate = "::")]
enum Separator {}

#[derive(EnumCount)]
#[vexil(crate = "a::")]
enum TrailingSeparator {}

#[derive(EnumCount)]
#[vexil(crate = "1")]
enum Number {}

#[derive(EnumCount)]
#[vexil(crate = "'a")]
enum Lifetime {}

#[derive(EnumCount)]
#[vexil(crate = "a²")]
enum NotXidContinue {}

#[derive(EnumCount)]
#[vexil(crate = "€")]
enum NotXidStart {}

#[derive(EnumCount)]
#[vexil(crate = "vexil::<{ struct Evil; 1 }>")]
enum GenericArguments {}

#[derive(EnumCount)]
#[vexil(crate = "vexil::super")]
enum LateSuper {}

fn main() {}
