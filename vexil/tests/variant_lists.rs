// `EnumVariantNames` is deprecated in favour of `VariantNames`, and still
// served. A lint level on the item itself does not reach the derive's path.
#![allow(deprecated)]

use vexil::{VariantArray, VariantNames};

#[derive(VariantNames)]
#[vexil(serialize_all = "kebab-case")]
#[allow(dead_code)]
enum Color {
    Red,
    Blue,
    Yellow,
    RebeccaPurple,
}

// The same enum under both names of the derive.
macro_rules! under_both_names {
    ($($body:tt)*) => {
        #[derive(VariantNames)]
        #[allow(dead_code)]
        $($body)*

        mod old_name {
            #[derive(vexil::EnumVariantNames)]
            #[allow(dead_code)]
            $($body)*
        }
    };
}

under_both_names! {
    #[vexil(prefix = "/")]
    pub(crate) enum Route {
        Home,
        #[vexil(serialize = "b", serialize = "blue")]
        Blue,
        #[vexil(to_string = "about {x}", serialize = "info")]
        About { x: u8 },
        #[vexil(disabled)]
        Hidden(u8),
    }
}

#[derive(VariantNames)]
#[allow(dead_code)]
enum Never {}

#[test]
fn variant_names_in_declaration_order() {
    assert_eq!(Color::VARIANTS, ["red", "blue", "yellow", "rebecca-purple"]);
    let expected = ["/Home", "/blue", "/about {x}", "/Hidden"];
    assert_eq!(Route::VARIANTS, expected);
    assert_eq!(old_name::Route::VARIANTS, expected);
    assert!(Never::VARIANTS.is_empty());
}

#[derive(Debug, PartialEq, VariantArray)]
enum Op {
    Add,
    Sub,
    Mul,
    // Variant attributes are not read by this derive.
    #[vexil(not_a_keyword)]
    Div,
}

#[test]
fn variant_array_lists_the_values() {
    assert_eq!(Op::VARIANTS, &[Op::Add, Op::Sub, Op::Mul, Op::Div]);
}

// Traits of the same names, so the derives only compile when they name these.
mod runtime {
    pub trait VariantNames {
        const VARIANTS: &'static [&'static str];
    }
    pub trait VariantArray: Sized + 'static {
        const VARIANTS: &'static [Self];
    }
}

#[derive(Debug, PartialEq, vexil::VariantNames, vexil::VariantArray)]
#[vexil(crate = "crate::runtime")]
enum ThroughReexport {
    A,
}

#[test]
fn crate_path_names_a_reexport() {
    assert_eq!(<ThroughReexport as runtime::VariantNames>::VARIANTS, ["A"]);
    assert_eq!(
        <ThroughReexport as runtime::VariantArray>::VARIANTS,
        [ThroughReexport::A]
    );
}
