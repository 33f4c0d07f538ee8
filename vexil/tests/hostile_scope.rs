// Every derive in scopes whose names would capture generated code that
// leaned on the prelude, on method-call syntax or on names of its own
// making; each module includes the same enums and checks their behaviour.
#![allow(dead_code, non_camel_case_types, non_upper_case_globals, deprecated)]
#![allow(unused_macros, unused_imports)]
#![allow(clippy::all)]

/// By-value methods, for every type, named like the methods generated code
/// could call on a value: method-call syntax would pick these and get a
/// `Wrong`.
pub trait Everything: Sized {
    fn get<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn nth<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn len(self) -> Wrong {
        Wrong
    }
    fn size_hint(self) -> Wrong {
        Wrong
    }
    fn next(self) -> Wrong {
        Wrong
    }
    fn next_back(self) -> Wrong {
        Wrong
    }
    fn clone(self) -> Wrong {
        Wrong
    }
    fn cloned(self) -> Wrong {
        Wrong
    }
    fn into(self) -> Wrong {
        Wrong
    }
    fn from(self) -> Wrong {
        Wrong
    }
    fn as_ref(self) -> Wrong {
        Wrong
    }
    fn as_str(self) -> Wrong {
        Wrong
    }
    fn pad<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn write_str<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn write_fmt<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn fmt<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn eq_ignore_ascii_case<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn to_string(self) -> Wrong {
        Wrong
    }
    fn to_owned(self) -> Wrong {
        Wrong
    }
    fn unwrap(self) -> Wrong {
        Wrong
    }
    fn map<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn eq<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn saturating_add<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn saturating_sub<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn checked_add<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn debug_struct<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn field<A, B>(self, _: A, _: B) -> Wrong {
        Wrong
    }
    fn finish(self) -> Wrong {
        Wrong
    }
    fn iter(self) -> Wrong {
        Wrong
    }
    fn index<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn index_mut<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn get_str<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn starts_with<A>(self, _: A) -> Wrong {
        Wrong
    }
    fn parse(self) -> Wrong {
        Wrong
    }
    fn ok_or<A>(self, _: A) -> Wrong {
        Wrong
    }
}
impl<T> Everything for T {}
pub struct Wrong;

pub trait Marker {}
impl Marker for u8 {}

mod no_prelude {
    #![no_implicit_prelude]
    use super::Everything;
    ::core::include!("hostile/every_derive.rs");

    #[::core::prelude::v1::test]
    fn every_derive_behaves_without_the_prelude() {
        check();
    }
}

mod names_of_the_prelude {
    use super::Everything;
    pub struct Option;
    pub struct Some;
    pub struct None;
    pub struct Ok;
    pub struct Err;
    pub type Result<T> = ::core::result::Result<T, Wrong>;
    pub trait Iterator {}
    pub trait ExactSizeIterator {}
    pub trait DoubleEndedIterator {}
    pub trait Clone {}
    pub trait Default {}
    pub trait Fn {}
    pub trait From {}
    pub trait Into {}
    pub trait AsRef {}
    pub trait ToString {}
    pub struct String;
    pub struct Vec;
    pub struct Box;
    use super::Wrong;
    macro_rules! format {
        ($($t:tt)*) => {
            super::Wrong
        };
    }
    macro_rules! panic {
        ($($t:tt)*) => {
            super::Wrong
        };
    }
    macro_rules! concat {
        ($($t:tt)*) => {
            super::Wrong
        };
    }
    macro_rules! write {
        ($($t:tt)*) => {
            super::Wrong
        };
    }
    // Constants named like what a derive could make up. (Not like the
    // parameters of public methods, which read as written by hand: `value`,
    // `f`.)
    const COUNT: u8 = 0;
    const VARIANTS: u8 = 0;
    const Red_DISCRIMINANT: u8 = 0;
    const RED_DISCRIMINANT: u8 = 0;
    const Green_DISCRIMINANT: u8 = 0;
    const DeepBlue_DISCRIMINANT: u8 = 0;
    const s: u8 = 0;
    const n: u8 = 0;
    const idx: u8 = 0;
    include!("hostile/every_derive.rs");

    #[test]
    fn every_derive_behaves_beside_names_of_the_prelude() {
        check();
    }
}

mod glob_imported_variants {
    use super::Everything;
    pub enum Mode {
        Some,
        None,
        Ok,
        Err,
    }
    pub use self::Mode::*;
    include!("hostile/every_derive.rs");

    #[test]
    fn every_derive_behaves_beside_variants_named_some_and_none() {
        check();
    }
}

mod primitive_names {
    use super::Everything;
    pub struct str;
    pub struct usize;
    pub struct bool;
    pub struct char;
    include!("hostile/every_derive.rs");

    #[test]
    fn every_derive_behaves_beside_types_named_like_primitives() {
        check();
    }

    // The parameters of `new` are named after the variants; one named like
    // these unit structs would be a pattern of their type.
    #[derive(::vexil::EnumTable, Clone, Copy)]
    enum Primitive {
        Str,
        Usize,
        Bool,
        Char,
    }

    #[test]
    fn table_parameters_named_like_primitives_are_names() {
        let table = PrimitiveTable::new(1, 2, 3, 4);
        let all = [
            Primitive::Str,
            Primitive::Usize,
            Primitive::Bool,
            Primitive::Char,
        ];
        ::std::assert_eq!(all.map(|p| table[p]), [1, 2, 3, 4]);
    }
}

mod constant_discriminants {
    // A discriminant naming a user constant means that constant, however
    // the derive names its own.
    const X_DISCRIMINANT: u8 = 7;
    const A_DISCRIMINANT: u8 = 8;

    #[derive(Debug, PartialEq, vexil::FromRepr)]
    #[repr(u8)]
    enum E {
        A = X_DISCRIMINANT,
        X = 9,
        B = A_DISCRIMINANT,
    }

    #[test]
    fn from_repr_reads_the_users_constants() {
        assert_eq!(E::from_repr(7), Some(E::A));
        assert_eq!(E::from_repr(9), Some(E::X));
        assert_eq!(E::from_repr(8), Some(E::B));
        assert_eq!(E::from_repr(0), None);
    }
}

// An enum written by a macro: its tokens carry `$crate`, which the derives
// copy as the compiler gave it.
macro_rules! macro_written {
    () => {
        #[derive(
            Debug,
            PartialEq,
            vexil::Display,
            vexil::EnumString,
            vexil::EnumIter,
            vexil::EnumIs,
            vexil::EnumTryAs,
            vexil::EnumCount,
            vexil::EnumDiscriminants,
            vexil::EnumMessage,
            vexil::EnumProperty,
            vexil::AsRefStr,
            vexil::IntoStaticStr,
            vexil::VariantNames,
        )]
        pub enum Generic<T: $crate::Marker + Default> {
            A(T),
            B { x: <u8 as $crate::Convert>::Out },
        }

        #[derive(Debug, PartialEq, vexil::FromRepr, vexil::EnumTable, vexil::VariantArray)]
        #[repr(u8)]
        pub enum Plain {
            One = $crate::ONE,
            Two,
        }
    };
}

pub trait Convert {
    type Out;
}
impl Convert for u8 {
    type Out = u16;
}
pub const ONE: u8 = 1;

mod by_macro {
    macro_written!();

    #[test]
    fn enums_written_by_a_macro_derive() {
        use vexil::{EnumCount, IntoEnumIterator, VariantArray};
        assert_eq!(Generic::<u8>::A(3).to_string(), "A");
        assert_eq!("B".parse::<Generic<u8>>(), Ok(Generic::B { x: 0 }));
        assert_eq!(Generic::<u8>::iter().count(), 2);
        assert_eq!(Generic::<u8>::COUNT, 2);
        assert!(Generic::A(1u8).is_a());
        assert_eq!(Generic::A(1u8).try_as_a(), Some(1));
        assert_eq!(Plain::from_repr(2), Some(Plain::Two));
        assert_eq!(Plain::VARIANTS, [Plain::One, Plain::Two]);
        assert_eq!(PlainTable::filled(1)[Plain::Two], 1);
    }
}
