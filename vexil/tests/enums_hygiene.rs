// The enumeration and accessor derives in scopes that would change the
// meaning of any path, method call or name the generated code took from its
// surroundings: no prelude at all; items named like the prelude's and like
// primitives; a trait with by-value methods of every name the generated code
// could call, implemented for every type; glob-imported variants named like
// the prelude's; constants named like generated ones. Each module checks the
// derived behaviour there, not only that it compiles.
#![allow(dead_code, non_camel_case_types, non_upper_case_globals)]

mod without_prelude {
    #![no_implicit_prelude]

    #[derive(
        ::core::fmt::Debug,
        ::core::clone::Clone,
        ::core::marker::Copy,
        ::core::cmp::PartialEq,
        ::vexil::EnumCount,
        ::vexil::EnumIter,
        ::vexil::FromRepr,
        ::vexil::EnumDiscriminants,
        ::vexil::EnumTable,
        ::vexil::EnumIs,
    )]
    #[repr(u8)]
    pub enum Light {
        Red = 1,
        Green,
        #[vexil(disabled)]
        Off,
    }

    #[derive(
        ::core::fmt::Debug,
        ::core::cmp::PartialEq,
        ::vexil::EnumIter,
        ::vexil::FromRepr,
        ::vexil::EnumDiscriminants,
        ::vexil::EnumIs,
        ::vexil::EnumTryAs,
    )]
    pub enum Shape<T: ::core::default::Default> {
        Dot,
        Line(T, T),
        Box { side: T },
    }

    #[test]
    fn every_derive_works_without_a_prelude() {
        use ::core::convert::From as _;
        use ::core::iter::DoubleEndedIterator as _;
        use ::core::option::Option::Some as some;
        use ::std::iter::Iterator as _;
        use ::std::{assert, assert_eq};
        use ::vexil::IntoEnumIterator as _;
        assert_eq!(<Light as ::vexil::EnumCount>::COUNT, 2);
        let lights: ::std::vec::Vec<Light> = Light::iter().collect();
        assert_eq!(lights, [Light::Red, Light::Green]);
        assert_eq!(Light::iter().next_back(), some(Light::Green));
        assert_eq!(Light::from_repr(2), some(Light::Green));
        assert_eq!(
            LightDiscriminants::from(Light::Green),
            LightDiscriminants::Green
        );
        let table = LightTable::new(1, 2);
        assert_eq!(table[Light::Green], 2);
        assert_eq!(table.iter().map(|(_, v)| *v).sum::<i32>(), 3);
        assert!(Light::Red.is_red() && !Light::Red.is_green());

        let shapes: ::std::vec::Vec<Shape<u8>> = Shape::iter().collect();
        assert_eq!(
            shapes,
            [Shape::Dot, Shape::Line(0, 0), Shape::Box { side: 0 }]
        );
        assert_eq!(Shape::<u8>::from_repr(2), some(Shape::Box { side: 0 }));
        assert_eq!(
            ShapeDiscriminants::from(&Shape::Line(1, 2)),
            ShapeDiscriminants::Line
        );
        assert_eq!(Shape::Line(1, 2).try_as_line(), some((1, 2)));
        assert!(Shape::Box { side: 1 }.is_box());
    }
}

// Types and traits named like the prelude's and like primitives.
mod shadowed_names {
    pub struct Option;
    pub struct Some;
    pub struct None;
    pub type Result<T> = ::std::result::Result<T, ()>;
    pub trait Iterator {}
    pub trait ExactSizeIterator {}
    pub trait DoubleEndedIterator {}
    pub trait IntoIterator {}
    pub trait Clone {}
    pub trait Default {}
    pub trait Fn {}
    pub trait From {}
    pub trait Into {}
    pub trait TryFrom {}
    pub struct String;
    pub struct Vec;
    pub struct Box;
    pub struct usize;
    pub struct bool;
    pub struct str;
    pub struct u8;

    // By-value methods of every name the generated code could call, for
    // every type, returning something else.
    #[allow(clippy::wrong_self_convention)]
    pub trait Everything: Sized {
        fn get<A>(self, _: A) {}
        fn nth<A>(self, _: A) {}
        fn len(self) {}
        fn size_hint(self) {}
        fn next(self) {}
        fn next_back(self) {}
        fn clone(self) {}
        fn saturating_add<A>(self, _: A) {}
        fn zip<A>(self, _: A) {}
        fn into_iter(self) {}
        fn debug_struct<A>(self, _: A) {}
        fn field<A, B>(self, _: A, _: B) {}
        fn finish(self) {}
        fn default(self) {}
        fn from_repr<A>(self, _: A) {}
        fn iter(self) {}
        fn iter_mut(self) {}
        fn values(self) {}
        fn eq<A>(self, _: A) {}
    }
    impl<X> Everything for X {}
}

mod shadowed {
    // Nothing may resolve to these: the compiler reports the import unused
    // only when neither the generated code nor the test's took any of them.
    #[allow(unused_imports)]
    use super::shadowed_names::*;
    use vexil::{
        EnumCount, EnumDiscriminants, EnumIs, EnumIter, EnumTable, EnumTryAs, FromRepr,
        IntoEnumIterator,
    };

    #[derive(
        Debug,
        Clone,
        Copy,
        PartialEq,
        EnumCount,
        EnumIter,
        FromRepr,
        EnumDiscriminants,
        EnumTable,
        EnumIs,
    )]
    #[repr(u8)]
    pub enum Light {
        Red,
        Green,
        Blue,
    }

    #[derive(Debug, PartialEq, EnumIter, FromRepr, EnumIs, EnumTryAs, EnumDiscriminants)]
    pub enum Shape {
        Dot,
        Line(::core::primitive::u8, ::std::string::String),
    }

    #[test]
    fn every_derive_works_among_shadowing_names() {
        use ::core::option::Option::Some as some;
        assert_eq!(Light::COUNT, 3);
        let mut iter = <Light as IntoEnumIterator>::iter();
        assert_eq!(
            ::core::iter::Iterator::nth(&mut iter, 1),
            some(Light::Green)
        );
        assert_eq!(::core::iter::ExactSizeIterator::len(&iter), 1);
        assert_eq!(
            ::core::iter::DoubleEndedIterator::next_back(&mut iter),
            some(Light::Blue)
        );
        assert_eq!(
            format!("{:?}", <Light as IntoEnumIterator>::iter()),
            "LightIter { len: 3 }"
        );
        assert_eq!(Light::from_repr(2), some(Light::Blue));
        assert_eq!(
            LightDiscriminants::from(&Light::Red),
            LightDiscriminants::Red
        );
        let mut table = LightTable::filled(1);
        table[Light::Blue] = 3;
        let values: ::std::vec::Vec<i32> = ::core::iter::Iterator::collect(
            ::core::iter::Iterator::copied(LightTable::values(&table)),
        );
        assert_eq!(values, [1, 1, 3]);
        assert_eq!(LightTable::len(&table), 3);
        assert!(Light::Blue.is_blue());

        let line = Shape::Line(1, "x".to_owned());
        assert_eq!(line.try_as_line_ref(), some((&1, &"x".to_owned())));
        assert!(line.is_line() && !line.is_dot());
        assert_eq!(
            Shape::from_repr(1),
            some(Shape::Line(0, ::std::string::String::new()))
        );
        let shapes: ::std::vec::Vec<Shape> =
            ::core::iter::Iterator::collect(<Shape as IntoEnumIterator>::iter());
        assert_eq!(::std::vec::Vec::len(&shapes), 2);
    }
}

// Variants named like the prelude's, glob-imported where the derives expand.
mod glob_imported_variants {
    use vexil::IntoEnumIterator;
    use vexil::{EnumDiscriminants, EnumIs, EnumIter, EnumTable, EnumTryAs, FromRepr};

    #[derive(
        Debug, Clone, Copy, PartialEq, EnumIter, FromRepr, EnumTable, EnumIs, EnumDiscriminants,
    )]
    pub enum Mode {
        Some,
        None,
        Ok,
        Err,
    }
    use Mode::*;

    #[derive(Debug, PartialEq, EnumTryAs, EnumIter)]
    pub enum Wrapped {
        Value(u8),
        Nothing,
    }

    #[test]
    fn variants_named_some_none_ok_err_change_nothing() {
        let all: ::std::vec::Vec<Mode> = Mode::iter().collect();
        assert_eq!(all, [Some, None, Ok, Err]);
        assert_eq!(Mode::from_repr(1), ::core::option::Option::Some(None));
        assert_eq!(Mode::from_repr(4), ::core::option::Option::None);
        let table = ModeTable::from_closure(|mode| mode == Ok);
        assert_eq!(table.iter().filter(|(_, v)| **v).count(), 1);
        assert!(Some.is_some() && None.is_none() && Ok.is_ok() && Err.is_err());
        assert_eq!(ModeDiscriminants::from(Err), ModeDiscriminants::Err);
        assert_eq!(
            Wrapped::Value(3).try_as_value(),
            ::core::option::Option::Some(3)
        );
        assert_eq!(Wrapped::iter().count(), 2);
    }
}

// Constants named like what the derives once generated, used in a
// discriminant: the discriminant means the user's constant.
mod user_constants {
    use vexil::FromRepr;

    const X_DISCRIMINANT: u8 = 7;
    const A_DISCRIMINANT: u8 = 1;

    #[derive(Debug, PartialEq, FromRepr)]
    #[repr(u8)]
    pub enum E {
        A = X_DISCRIMINANT,
        X = 9,
        B = A_DISCRIMINANT,
    }

    #[test]
    fn a_discriminant_naming_a_user_constant_means_that_constant() {
        assert_eq!(E::from_repr(7), Some(E::A));
        assert_eq!(E::from_repr(9), Some(E::X));
        assert_eq!(E::from_repr(1), Some(E::B));
        assert_eq!(E::from_repr(2), None);
    }
}
